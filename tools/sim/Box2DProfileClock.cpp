// Box2D times every world step for its profile (b2World::GetProfile), reading the wall clock
// several times a step and island: about a seventh of a simulated player's CPU time. Nothing reads
// the profile, and it never feeds back into the step, so the simulator defines the timer without
// the clock; the library's calls reach these definitions, as an executable's override a library's.
#include <box2d/b2_timer.h>

b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const { return 0.0f; }

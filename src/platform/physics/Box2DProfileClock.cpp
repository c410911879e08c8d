// Box2D times every world step for its profile (b2World::GetProfile), reading the wall clock
// several times a step and island: about a seventh of the game frame's CPU time. Nothing reads the
// profile and it never feeds back into the step, so the timer is defined here without the clock,
// for the game, its tests, the benchmarks and the simulator alike; the library's own calls bind to
// these, since the program's definitions come first.
#include <box2d/b2_timer.h>

b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const { return 0.0f; }

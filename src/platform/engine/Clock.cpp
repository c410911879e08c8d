/*
 * Reads time from the system, from a fixed offset or from elapsed frames, and hands out the
 * installed wall clock or else the system one.
 */
#include "platform/engine/Clock.h"

#include <chrono>
#include <cmath>

namespace platform {

double SystemClock::Seconds() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int64_t SystemWallClock::UnixSeconds() const {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::tm SystemWallClock::LocalTime(int64_t unixSeconds) const {
  std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm out{};
  localtime_r(&t, &out);
  return out;
}

std::tm ManualWallClock::LocalTime(int64_t unixSeconds) const {
  // Shifting first makes the UTC conversion give local fields: 0 with offset 3600 reads 01:00.
  std::time_t t = static_cast<std::time_t>(unixSeconds + offset_);
  std::tm out{};
  gmtime_r(&t, &out);
  return out;
}

SteppedWallClock::SteppedWallClock(const Clock& frames, std::optional<int64_t> unixAtStart)
    : frames_(frames), framesAtStart_(frames.Seconds()), unixAtStart_(unixAtStart.value_or(SystemWallClock().UnixSeconds())) {}

int64_t SteppedWallClock::UnixSeconds() const {
  // The small addend absorbs rounding in summed frame steps: 2.9999999999 elapsed seconds count as
  // 3, not 2.
  return unixAtStart_ + static_cast<int64_t>(std::floor(frames_.Seconds() - framesAtStart_ + 1e-9));
}

namespace {
WallClock* installedWall = nullptr;
}

WallClock& Wall() {
  static SystemWallClock system;
  return installedWall ? *installedWall : system;
}

void SetWall(WallClock* clock) { installedWall = clock; }

}  // namespace platform

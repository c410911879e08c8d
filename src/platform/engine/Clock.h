#pragma once
// Injectable time sources: a monotonic clock that drives frames, and a wall clock for the local
// date and time. Tests and headless runs use the manual forms.
#include <cstdint>
#include <ctime>
#include <optional>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // Monotonic seconds since an arbitrary start.
  virtual double Seconds() const = 0;
};

class SystemClock final : public Clock {
 public:
  double Seconds() const override;
};

class ManualClock final : public Clock {
 public:
  double Seconds() const override { return now_; }
  void Advance(double seconds) { now_ += seconds; }
  void Set(double seconds) { now_ = seconds; }

 private:
  double now_ = 0;
};

class WallClock {
 public:
  virtual ~WallClock() = default;
  // Seconds since 1970-01-01 00:00 UTC.
  virtual int64_t UnixSeconds() const = 0;
  // The local calendar time of a Unix time in this clock's time zone.
  virtual std::tm LocalTime(int64_t unixSeconds) const = 0;
};

class SystemWallClock final : public WallClock {
 public:
  int64_t UnixSeconds() const override;
  std::tm LocalTime(int64_t unixSeconds) const override;
};

// A wall clock that stands still until told otherwise; its time zone is a fixed UTC offset.
class ManualWallClock final : public WallClock {
 public:
  explicit ManualWallClock(int64_t unixSeconds = 1767225600, int utcOffsetSeconds = 0)
      : now_(unixSeconds), offset_(utcOffsetSeconds) {}
  int64_t UnixSeconds() const override { return now_; }
  std::tm LocalTime(int64_t unixSeconds) const override;
  void Set(int64_t unixSeconds) { now_ = unixSeconds; }
  void Advance(int64_t seconds) { now_ += seconds; }

 private:
  int64_t now_;
  int offset_;
};

// The system's date and time at its creation (or a given Unix time), then advanced by a frame
// clock: headless runs on the manual clock see the wall clock move with their frames, in the
// process's time zone. Jump sets the device clock forward or back, as a player may.
class SteppedWallClock final : public WallClock {
 public:
  explicit SteppedWallClock(const Clock& frames, std::optional<int64_t> unixAtStart = std::nullopt);
  int64_t UnixSeconds() const override;
  void Jump(int64_t seconds) { unixAtStart_ += seconds; }
  std::tm LocalTime(int64_t unixSeconds) const override { return system_.LocalTime(unixSeconds); }

 private:
  const Clock& frames_;
  double framesAtStart_;
  int64_t unixAtStart_;
  SystemWallClock system_;
};

// The wall clock in force; the system one unless a test or a headless run installs another.
WallClock& Wall();
void SetWall(WallClock* clock);

}  // namespace platform

#pragma once
// Stops scaled time while held: the time scale is 0 from the first Hold until the last holder has
// let go, whatever order holders let go in. A holder destroyed while holding lets go, so an owner
// torn down without its exit (a scene change) cannot leave the game stopped.
#include <cstdint>

namespace platform {

class TimeScaleHold {
 public:
  TimeScaleHold() = default;
  // A copy of an owner is a new owner: it holds nothing until it asks.
  TimeScaleHold(const TimeScaleHold&) {}
  TimeScaleHold& operator=(const TimeScaleHold&) { return *this; }
  ~TimeScaleHold() { Release(); }

  void Hold();
  void Release();
  bool held() const { return run_ == run && run_ != 0; }
  static int Holders() { return holders; }
  // Forgets every hold (a new run of the process); holders of the run before let go of nothing.
  static void ResetAll();

 private:
  uint64_t run_ = 0;  // the run this hold was taken in; 0 when not held
  static inline int holders = 0;
  static inline uint64_t run = 1;
};

}  // namespace platform

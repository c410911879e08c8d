#pragma once
// Frame time as the game sees it: scaled and unscaled deltas, totals and the frame count.
#include <cstdint>

namespace platform {

struct Time {
  static inline float timeScale = 1.0f;
  static inline float deltaTime = 0;           // scaled seconds of this frame
  static inline float unscaledDeltaTime = 0;   // real seconds of this frame
  static inline double time = 0;               // scaled seconds since start
  static inline double unscaledTime = 0;       // real seconds since start
  static inline int64_t frameCount = 0;
  static inline float fixedDeltaTime = 0.02f;  // physics step, scaled time
  // A long stall (a debugger, a slow disk) is not allowed to become one giant step.
  static inline float maximumDeltaTime = 1.0f / 3.0f;

  static double realtimeSinceStartup() { return unscaledTime; }
  static void Reset() {
    timeScale = 1;
    deltaTime = unscaledDeltaTime = 0;
    time = unscaledTime = 0;
    frameCount = 0;
  }
};

}  // namespace platform

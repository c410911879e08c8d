#pragma once
// Frame time as the game sees it: scaled and unscaled deltas, totals and the frame count. While a
// full-screen cover stands the game still (Application::SetCovered) both of the game's clocks
// stand; only realtimeSinceStartup, the host's real time, runs on.
#include <cstdint>

namespace platform {

struct Time {
  static inline float timeScale = 1.0f;
  static inline float deltaTime = 0;           // scaled seconds of this frame
  static inline float unscaledDeltaTime = 0;   // real seconds of this frame
  static inline double time = 0;               // scaled seconds since start
  static inline double unscaledTime = 0;       // real seconds the game ran since start
  static inline double realtimeSinceStartup = 0;  // real seconds since start, covers included
  static inline int64_t frameCount = 0;
  static inline float fixedDeltaTime = 0.02f;  // physics step, scaled time
  // A long stall (a debugger, a slow disk) is not allowed to become one giant step.
  static inline float maximumDeltaTime = 1.0f / 3.0f;

  static void Reset() {
    timeScale = 1;
    deltaTime = unscaledDeltaTime = 0;
    time = unscaledTime = realtimeSinceStartup = 0;
    frameCount = 0;
  }
};

}  // namespace platform

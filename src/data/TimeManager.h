#pragma once
// The trusted clock: a time fetched from the time server once per process (the local clock when
// the server fails), then advanced with the game time, so that it stands still while the game's
// time scale is 0 and does not count suspended time.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Coroutine.h"

namespace QvGame {

class TimeManager {
 public:
  static constexpr const char* kTimeUrlSetting = "timeUrl";
  // Time-out of the fetch in milliseconds; a setting so that tests can shorten it.
  static constexpr const char* kTimeoutSetting = "timeServerTimeoutMs";
  static constexpr int kDefaultTimeoutMs = 5000;

  static TimeManager& Instance();
  // Forgets this run of the process: the next use starts as in a new process.
  static void Reset();
  // The time server's answer: a decimal count of seconds, white space around it allowed.
  static std::optional<int32_t> ParseSeconds(std::string_view body);

  // Fetches the server time; the start-up waits for this sequence to end.
  platform::Coroutine Init();

  // Seconds since 1970-01-01 00:00: the fetched base plus the whole seconds of game time.
  int32_t TimeStamp() const;
  void SetTimeStamp(int32_t value) { timeStamp = value; }
  // The device's clock in seconds since 1970-01-01 00:00 UTC, the count the time server answers,
  // and the same count at the start (00:00) of the device's local day: a fallback start and a
  // server start seconds apart agree, and a daily timer turns at local midnight in any zone.
  static int32_t SystemTimeStamp();
  static int32_t TodayTimeStamp();
  void InitTime() { timeStamp = SystemTimeStamp(); }

  void Pause(bool setTimeScale);
  void UnPause(bool setTimeScale);
  void TogglePause(bool setTimeScale);
  static bool IsPaused() { return paused; }
  std::vector<std::function<void(TimeManager& sender)>> GamePaused, GameUnPaused;

  // Fixed when the object is created.
  std::string timeUrl;

 private:
  TimeManager();

  int32_t timeStamp = 0;
  static inline bool paused = false;
};

}  // namespace QvGame

#include "data/TimeManager.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <limits>
#include <memory>
#include <optional>

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "platform/net/HttpRequest.h"

namespace QvGame {

std::optional<int32_t> TimeManager::ParseSeconds(std::string_view body) {
  while (!body.empty() && std::isspace(static_cast<unsigned char>(body.front()))) body.remove_prefix(1);
  while (!body.empty() && std::isspace(static_cast<unsigned char>(body.back()))) body.remove_suffix(1);
  int32_t value = 0;
  auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
  // Anything besides one number fails, as does a count above 2147483647, which does not fit in 32
  // bits.
  if (body.empty() || ec != std::errc() || end != body.data() + body.size()) return std::nullopt;
  return value;
}

namespace {

// How far the wall clock's zone is ahead of UTC at a Unix time, in seconds.
int64_t ZoneOffset(const platform::WallClock& wall, int64_t unixSeconds) {
  std::tm local = wall.LocalTime(unixSeconds);
  return static_cast<int64_t>(timegm(&local)) - unixSeconds;
}

int32_t Stamp(int64_t unixSeconds) {
  return static_cast<int32_t>(std::clamp<int64_t>(unixSeconds, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

namespace {
// Made on first use, so that it reads the settings and preferences of the run it serves.
std::unique_ptr<TimeManager> current;
}  // namespace

TimeManager& TimeManager::Instance() {
  if (!current) current.reset(new TimeManager());
  return *current;
}

void TimeManager::Reset() {
  current.reset();
  paused = false;
}

TimeManager::TimeManager() : timeUrl(platform::Settings::Instance().GetString(kTimeUrlSetting)) {}

platform::Coroutine TimeManager::Init() {
  auto request = platform::HttpRequest::Get(timeUrl);
  request->SetTimeout(platform::Settings::Instance().GetTimeoutSeconds(kTimeoutSetting, kDefaultTimeoutMs));
  // The answer is a count of seconds.
  request->SetMaxBodyBytes(1024);
  request->Send();
  co_await request->Wait();
  std::optional<int32_t> server;
  if (request->result() == platform::HttpRequest::Result::Success) {
    server = ParseSeconds(request->text());
    if (!server) platform::Log::Warning("time server {} answered \"{}\", not a count of seconds; using the local clock",
                                        timeUrl, request->text().substr(0, 64));
  } else {
    platform::Log::Warning("time server {} failed: {}; using the local clock", timeUrl, request->error());
  }
  timeStamp = server ? *server : SystemTimeStamp();
}

// The cast to int64_t drops the fraction: a base of 1000 and 12.9 seconds of game time give 1012.
int32_t TimeManager::TimeStamp() const {
  // 32-bit arithmetic that wraps rather than overflows.
  return static_cast<int32_t>(static_cast<uint32_t>(timeStamp) + static_cast<uint32_t>(static_cast<int64_t>(platform::Time::time)));
}

int32_t TimeManager::SystemTimeStamp() { return Stamp(platform::Wall().UnixSeconds()); }

int32_t TimeManager::TodayTimeStamp() {
  auto& wall = platform::Wall();
  const int64_t now = wall.UnixSeconds();
  std::tm midnight = wall.LocalTime(now);
  midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
  const int64_t midnightAsUtc = timegm(&midnight);
  // The zone's offset at midnight is not now's on a day the clocks change: take the offset at
  // the first guess, which lies on the right side of the change.
  int64_t start = midnightAsUtc - ZoneOffset(wall, now);
  start = midnightAsUtc - ZoneOffset(wall, start);
  return Stamp(start);
}

void TimeManager::Pause(bool setTimeScale) {
  paused = true;
  if (setTimeScale) platform::Time::timeScale = 0;
  // The loop runs over a copy, so a handler may add or remove handlers without breaking it. The
  // flag and the time scale are set first, so handlers see the paused state.
  for (auto& handler : std::vector(GamePaused)) handler(*this);
}

void TimeManager::UnPause(bool setTimeScale) {
  paused = false;
  // The scale goes back to 1, whatever it was before the pause.
  if (setTimeScale) platform::Time::timeScale = 1;
  for (auto& handler : std::vector(GameUnPaused)) handler(*this);
}

void TimeManager::TogglePause(bool setTimeScale) {
  if (paused)
    UnPause(setTimeScale);
  else
    Pause(setTimeScale);
}

}  // namespace QvGame

#pragma once
// Custom analytics events. The game talks to the interface; the desktop backend appends each
// event as one JSON line to "analytics.jsonl" in the data folder.
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

class Analytics {
 public:
  virtual ~Analytics() = default;

  // params is a JSON object, or null for an event without parameters.
  virtual void LogEvent(const std::string& eventName, const nlohmann::json* params) = 0;

  // The backend in force: the desktop one unless another was installed.
  static Analytics& Instance();
  // Installs a backend (not owned); null restores the desktop one.
  static void SetBackend(Analytics* backend);
};

class DesktopAnalytics final : public Analytics {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  // Writes {"time":<Unix seconds of the wall clock>,"event":...,"params":{...}}; "params" only
  // when the event has parameters. A failed write is logged by the file layer and the game goes on.
  void LogEvent(const std::string& eventName, const nlohmann::json* params) override;
};

}  // namespace platform

/*
 * Turns each event into one JSON object and appends it to a file in the persistent data folder;
 * Instance and SetBackend only pass through the BackendSlot shared by both.
 */
#include "platform/sdk/Analytics.h"

#include "platform/engine/Application.h"
#include "platform/engine/BackendSlot.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Files.h"

namespace platform {

Analytics& Analytics::Instance() { return BackendSlot<Analytics, DesktopAnalytics>::Get(); }

void Analytics::SetBackend(Analytics* backend) { BackendSlot<Analytics, DesktopAnalytics>::Set(backend); }

void DesktopAnalytics::LogEvent(const std::string& eventName, const nlohmann::json* params) {
  nlohmann::json line = {{"time", Wall().UnixSeconds()}, {"event", eventName}};
  // A null pointer leaves the key out, while an object passed empty is still written, as
  // "params":{}.
  if (params) line["params"] = *params;
  // Replace invalid UTF-8 rather than fail: an event is never worth an exception.
  Files::AppendLine(Application::persistentDataPath / kFileName,
                    line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace platform

#pragma once
// The remote-settings service: one fetch per launch of a JSON object of settings, reported with
// where the answer came from. The desktop backend GETs the object from the address of the setting
// "remoteSettingsUrl" and keeps the last good answer in the data folder: a failed fetch reports
// that cached answer, or the defaults (an empty object) when there is none. An answer is a few
// integers, so a body beyond a small cap is refused like any other bad answer.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/HttpRequest.h"
#include "platform/ui/UiEvent.h"

namespace platform {

enum class ConfigOrigin { Default, Cached, Remote };

struct ConfigResponse {
  ConfigOrigin origin = ConfigOrigin::Default;
  nlohmann::json config = nlohmann::json::object();  // always an object
  std::string address;                               // where it was asked for
};

class RemoteSettings {
 public:
  virtual ~RemoteSettings() = default;

  static RemoteSettings& Instance();
  // Installs a backend (not owned); null restores the desktop one.
  static void SetBackend(RemoteSettings* backend);

  // Starts a fetch; FetchCompleted follows in a later frame.
  virtual void FetchConfigs() = 0;
  // Once a frame, from the network stage: completes a fetch that was answered.
  virtual void Poll() {}
  // Forgets a fetch under way (a test case ends).
  virtual void Reset() {}

  UiEvent<const ConfigResponse&> FetchCompleted;
};

class DesktopRemoteSettings final : public RemoteSettings {
 public:
  static constexpr const char* kUrlSetting = "remoteSettingsUrl";
  static constexpr const char* kTimeoutSetting = "remoteSettingsTimeoutMs";
  static constexpr int kDefaultTimeoutMs = 5000;
  static constexpr const char* kCacheFile = "remote_settings.json";
  static constexpr size_t kMaxAnswerBytes = 64 * 1024;

  DesktopRemoteSettings();
  void FetchConfigs() override;
  void Poll() override;
  void Reset() override { request_.reset(); }
  // An answer (downloaded or cached) as the settings object, or nothing with why in problem.
  static std::optional<nlohmann::json> ReadAnswer(std::string_view text, std::string& problem);

 private:
  void Complete(ConfigResponse response);

  std::shared_ptr<HttpRequest> request_;
};

}  // namespace platform

#include "platform/sdk/RemoteSettings.h"

#include "platform/engine/Application.h"
#include "platform/engine/BackendSlot.h"
#include "platform/engine/Files.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/net/HttpClient.h"

namespace platform {
namespace {
std::filesystem::path CachePath() { return Application::persistentDataPath / DesktopRemoteSettings::kCacheFile; }
}  // namespace

RemoteSettings& RemoteSettings::Instance() { return BackendSlot<RemoteSettings, DesktopRemoteSettings>::Get(); }

void RemoteSettings::SetBackend(RemoteSettings* backend) {
  BackendSlot<RemoteSettings, DesktopRemoteSettings>::Set(backend);
}

DesktopRemoteSettings::DesktopRemoteSettings() {
  // The client first, so that it outlives a request still held here at exit.
  HttpClient::Instance();
}

void DesktopRemoteSettings::FetchConfigs() {
  if (request_) return;  // the fetch under way answers this call too
  std::string address = Settings::Instance().GetString(kUrlSetting);
  // Without an address the request fails at once and the cache or the defaults answer.
  if (address.empty()) Log::Warning("remote settings: the setting \"{}\" is empty", kUrlSetting);
  request_ = HttpRequest::Get(address);
  request_->SetTimeout(Settings::Instance().GetInt(kTimeoutSetting, kDefaultTimeoutMs) / 1000.0);
  request_->SetMaxBodyBytes(kMaxAnswerBytes);
  request_->Send();
}

void DesktopRemoteSettings::Poll() {
  if (!request_ || !request_->isDone()) return;
  auto request = std::move(request_);
  ConfigResponse response;
  response.address = request->url();
  std::string problem;
  if (request->result() != HttpRequest::Result::Success) {
    problem = request->error();
  } else if (auto answer = ReadAnswer(request->text(), problem)) {
    response.config = std::move(*answer);
  }
  if (problem.empty()) {
    response.origin = ConfigOrigin::Remote;
    // The answer as it came: it read within the limits, so its cached copy does too.
    Files::QueueWrite(CachePath(), request->text());
    return Complete(std::move(response));
  }
  Log::Warning("remote settings {}: {}", response.address, problem);
  if (auto cached = Files::ReadText(CachePath())) {
    std::string damage;
    if (auto answer = ReadAnswer(*cached, damage)) {
      response.origin = ConfigOrigin::Cached;
      response.config = std::move(*answer);
      return Complete(std::move(response));
    }
    Log::Warning("remote settings: the cached answer {} is damaged ({}); defaults apply", CachePath().string(), damage);
  }
  response.origin = ConfigOrigin::Default;
  Complete(std::move(response));
}

std::optional<nlohmann::json> DesktopRemoteSettings::ReadAnswer(std::string_view text, std::string& problem) {
  auto answer = JsonText::ParseObject(text, problem, {.maxBytes = kMaxAnswerBytes});
  if (!answer) problem = "the answer is " + problem;
  return answer;
}

void DesktopRemoteSettings::Complete(ConfigResponse response) { FetchCompleted.Invoke(response); }

}  // namespace platform

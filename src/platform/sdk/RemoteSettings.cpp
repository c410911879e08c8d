/*
 * Fetches a JSON object of settings over HTTP and reports it to FetchCompleted with its origin.
 * FetchConfigs starts a request, and Poll, which has to be called repeatedly, finishes it. A good
 * answer is cached on disk and reported as Remote; otherwise the cached object is used, and
 * failing that an empty response marked Default. Each finished request ends in one call of
 * Complete.
 */
#include "platform/sdk/RemoteSettings.h"

#include "platform/engine/Application.h"
#include "platform/engine/BackendSlot.h"
#include "platform/engine/Files.h"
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
  // request_ stays set until Poll takes it, so several calls in that time share one completion.
  if (request_) return;  // the fetch under way answers this call too
  std::string address = Settings::Instance().GetString(kUrlSetting);
  // Without an address the request fails at once and the cache or the defaults answer.
  if (address.empty()) Log::Warning("remote settings: the setting \"{}\" is empty", kUrlSetting);
  request_ = HttpRequest::Get(address);
  // Milliseconds to seconds; 1000.0 keeps the fraction, so 2500 gives 2.5.
  request_->SetTimeout(Settings::Instance().GetInt(kTimeoutSetting, kDefaultTimeoutMs) / 1000.0);
  request_->Send();
}

void DesktopRemoteSettings::Poll() {
  if (!request_ || !request_->isDone()) return;
  // Frees request_ before the listeners run, so one of them may call FetchConfigs again and start
  // a new request.
  auto request = std::move(request_);
  ConfigResponse response;
  response.address = request->url();
  // Stays empty only when the answer is a JSON object, and so decides below between the remote
  // answer and the fallback.
  std::string problem;
  if (request->result() != HttpRequest::Result::Success) {
    problem = request->error();
  } else {
    auto parsed = nlohmann::json::parse(request->text(), nullptr, false);
    if (parsed.is_discarded())
      problem = "the answer is not JSON: \"" + Log::Excerpt(request->text()) + "\"";
    else if (!parsed.is_object())
      problem = std::string("the answer is a JSON ") + parsed.type_name() + ", not an object";
    else
      response.config = std::move(parsed);
  }
  if (problem.empty()) {
    response.origin = ConfigOrigin::Remote;
    // Only checked objects reach the cache, so a bad answer does not overwrite the last good one.
    Files::WriteAtomic(CachePath(), response.config.dump());
    return Complete(std::move(response));
  }
  Log::Warning("remote settings {}: {}", response.address, problem);
  // A missing cache file goes straight to the defaults; the damage warning is for a file that was
  // read but holds no JSON object.
  if (auto cached = Files::ReadText(CachePath())) {
    auto parsed = nlohmann::json::parse(*cached, nullptr, false);
    if (parsed.is_object()) {
      response.origin = ConfigOrigin::Cached;
      response.config = std::move(parsed);
      return Complete(std::move(response));
    }
    Log::Warning("remote settings: the cached answer {} is damaged; defaults apply", CachePath().string());
  }
  // config is left as constructed, so listeners have to look at origin and use their own defaults.
  response.origin = ConfigOrigin::Default;
  Complete(std::move(response));
}

void DesktopRemoteSettings::Complete(ConfigResponse response) { FetchCompleted.Invoke(response); }

}  // namespace platform

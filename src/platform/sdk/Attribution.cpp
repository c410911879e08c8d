/*
 * Fetches an install's attribution, from a setting or over HTTP, and hands it to one listener.
 * Start chooses the source, and Poll collects the HTTP answer and makes the call, so the listener
 * never runs inside Start. Both sources meet in attribution_ and reportPending_. Milestone events
 * are only logged.
 */
#include "platform/sdk/Attribution.h"

#include "platform/engine/BackendSlot.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"

namespace platform {

Attribution& Attribution::Instance() { return BackendSlot<Attribution, DesktopAttribution>::Get(); }

void Attribution::SetBackend(Attribution* backend) { BackendSlot<Attribution, DesktopAttribution>::Set(backend); }

void DesktopAttribution::Reset() {
  request_.reset();
  attribution_.clear();
  onChanged_ = nullptr;
  reportPending_ = false;
}

void DesktopAttribution::Start(std::function<void()> onChanged) {
  onChanged_ = std::move(onChanged);
  // A report still pending from an earlier Start must not reach the new listener.
  reportPending_ = false;
  const Settings& settings = Settings::Instance();
  // A stand-in set to null is none (an override file can switch it off that way).
  if (settings.Has(kTextSetting) && !settings.Values()[kTextSetting].is_null()) {
    // The stand-in arrives a frame later, as an answer of the service would.
    const nlohmann::json& text = settings.Values()[kTextSetting];
    // A string is taken as it stands, so it can play an organic install; any other value becomes
    // its JSON text.
    attribution_ = text.is_string() ? text.get<std::string>() : text.dump();
    reportPending_ = true;
    return;
  }
  std::string address = settings.GetString(kUrlSetting);
  if (address.empty()) {
    Log::Info("attribution: the setting \"{}\" is empty; the install stays as attributed before", kUrlSetting);
    return;
  }
  request_ = HttpRequest::Get(address);
  // Milliseconds to seconds; dividing by 1000.0 keeps fractions, so 1500 gives 1.5.
  request_->SetTimeout(settings.GetInt(kTimeoutSetting, kDefaultTimeoutMs) / 1000.0);
  request_->SetMaxBodyBytes(kMaxAnswerBytes);
  request_->Send();
}

void DesktopAttribution::StopListening() { onChanged_ = nullptr; }

// A missing "network" is accepted, but {"network": 5} is refused as a JSON number. The problem is
// worded to follow the address in Poll's warning.
std::optional<nlohmann::json> DesktopAttribution::ReadAnswer(std::string_view text, std::string& problem) {
  auto answer = JsonText::ParseObject(text, problem, {.maxBytes = kMaxAnswerBytes});
  if (!answer) {
    problem = "the answer is " + problem;
  } else if (auto network = answer->find("network"); network != answer->end() && !network->is_string()) {
    problem = std::string("its \"network\" is a JSON ") + network->type_name() + ", not a text";
    answer.reset();
  }
  return answer;
}

void DesktopAttribution::Poll() {
  if (request_ && request_->isDone()) {
    // Moving the request out empties request_, so each answer is handled once, whichever way this
    // block ends. On a failure the earlier attribution stays and nothing is reported.
    auto request = std::move(request_);
    if (request->result() != HttpRequest::Result::Success) {
      Log::Warning("attribution {}: {}", request->url(), request->error());
      return;
    }
    std::string problem;
    auto answer = ReadAnswer(request->text(), problem);
    if (!answer) {
      Log::Warning("attribution {}: {}", request->url(), problem);
      return;
    }
    attribution_ = answer->dump();
    reportPending_ = true;
  }
  if (!reportPending_) return;
  // The flag falls even without a listener: after StopListening an answer still updates the text,
  // but its report is dropped.
  reportPending_ = false;
  if (onChanged_) onChanged_();
}

void DesktopAttribution::SendEvent(int standardType, const std::string& name, const nlohmann::json& customValues) {
  Log::Info("attribution event: type {}, name \"{}\", values {}", standardType, name, customValues.dump());
}

}  // namespace platform

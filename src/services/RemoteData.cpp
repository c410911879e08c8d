/*
 * Loads a set of integer settings from the preferences, then asks the remote service for newer
 * ones. One table drives the loading, the reading of an answer and the storing, so a setting needs
 * just one row there. Only an answer of remote origin changes the fields; after a cached or
 * default one they stay as the preferences gave them.
 */
#include "services/RemoteData.h"

#include <memory>

#include "platform/engine/JsonText.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"

// The two defaults of a row can differ: "start" is 0 when no preference is stored, but becomes 100
// once a remote answer arrives without that key.
const std::array<RemoteData::Key, 8> RemoteData::kKeys{{
    {&RemoteData::start, "remote_data_start", 0, "start", 100},
    {&RemoteData::middle, "remote_data_middle", 100, "android_middle", 100},
    {&RemoteData::end, "remote_data_end", 100, "end", 100},
    {&RemoteData::banner, "remote_data_banner", 0, "banner", 0},
    {&RemoteData::androidDollarUI, "android_dollar_ui", 0, "android_dollar_ui", 0},
    {&RemoteData::iosDollarUI, "ios_dollar_ui", 0, "ios_dollar_ui", 0},
    {&RemoteData::ads_count, "ads_count", 60, "ads_count", 60},
    {&RemoteData::ads_interval, "ads_interval", 60, "ads_interval", 60},
}};

namespace {
std::unique_ptr<RemoteData>& Held() {
  static std::unique_ptr<RemoteData> held;
  return held;
}
}  // namespace

RemoteData& RemoteData::Instance() {
  // The service first, so that it is destroyed after this object, which unsubscribes from it.
  platform::RemoteSettings::Instance();
  if (!Held()) Held().reset(new RemoteData());
  return *Held();
}

void RemoteData::Reset() { Held().reset(); }

RemoteData::RemoteData() {
  for (const Key& key : kKeys) this->*key.field = platform::Prefs::GetInt(key.preferenceKey, key.storedDefault);
  service_ = &platform::RemoteSettings::Instance();
  platform::RemoteSettings& service = *service_;
  // Subscribed before the fetch starts, so that an answer delivered during the call is not missed.
  listener_ = service.FetchCompleted.AddListener([this](const platform::ConfigResponse& r) { OnFetchCompleted(r); });
  service.FetchConfigs();
}

// The listener holds a bare pointer to this object, so it must be gone before the object is.
RemoteData::~RemoteData() { service_->FetchCompleted.RemoveListener(listener_); }

void RemoteData::OnFetchCompleted(const platform::ConfigResponse& response) {
  switch (response.origin) {
    case platform::ConfigOrigin::Cached:
      platform::Log::Info(kCachedSettingsLog);
      return;
    case platform::ConfigOrigin::Default:
      platform::Log::Info(kDefaultSettingsLog);
      return;
    case platform::ConfigOrigin::Remote:
      break;
  }
  platform::Log::Info(kNewSettingsLog);
  for (const Key& key : kKeys) {
    int& field = this->*key.field;
    auto it = response.config.find(key.remoteKey);
    if (it == response.config.end()) {
      // A missing key does not keep the current value.
      field = key.remoteDefault;
    } else if (it->is_number_integer() && it->get<int64_t>() == it->get<int>()) {
      // A number too large for int, such as 3000000000, changes when narrowed, fails the
      // comparison above and leaves the field as it was.
      field = it->get<int>();
    } else {
      // A value of another type is not the service's default either: keep what we had.
      platform::Log::Warning("remote settings {}: \"{}\" is {}, not an integer; keeping {}", response.address,
                             key.remoteKey, platform::JsonText::Describe(*it), field);
    }
  }
  for (const Key& key : kKeys) platform::Prefs::SetInt(key.preferenceKey, this->*key.field);
}

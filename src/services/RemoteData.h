#pragma once
// The remotely tunable advert settings: the interstitial chances per position, their minimum
// spacing, the rewarded count of a refill and the cash-out switch. Read from the preferences when
// created, then fetched from the remote-settings service; a fetched answer is stored back, so the
// next launch starts from it.
#include <array>

#include "platform/sdk/RemoteSettings.h"

class RemoteData {
 public:
  static constexpr const char* kNewSettingsLog = "-----------New settings loaded this session; update values accordingly.";
  static constexpr const char* kCachedSettingsLog =
      "-----------No settings loaded this session; using cached values from a previous session.";
  static constexpr const char* kDefaultSettingsLog = "-----------No settings loaded this session; using default values.";

  // Created on first use: reads the preferences and starts the fetch.
  static RemoteData& Instance();
  // Forgets the instance, for tests (the next Instance reads the preferences again).
  static void Reset();

  int banner = 0;
  int start = 0;
  int middle = 100;
  int end = 100;
  int androidDollarUI = 0;
  int iosDollarUI = 0;
  int ads_count = 60;
  int ads_interval = 60;

  // One setting: the field, its preference key, its stored default, its remote key and default.
  struct Key {
    int RemoteData::*field;
    const char* preferenceKey;
    int storedDefault;
    const char* remoteKey;
    int remoteDefault;
  };
  // In the order the remote keys are read.
  static const std::array<Key, 8> kKeys;

  ~RemoteData();

 private:
  RemoteData();
  void OnFetchCompleted(const platform::ConfigResponse& response);

  platform::RemoteSettings* service_ = nullptr;
  int listener_ = 0;
};

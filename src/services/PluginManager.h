#pragma once
// The game's one way to the platform services for adverts and scores: created on first use,
// initialised during start-up, when it creates the advert manager and the device id.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "services/AdsPosition.h"
#include "services/MaxAdsManager.h"

class PluginManager {
 public:
  static constexpr const char* ShowAdsKey = "DONT_SHOW_ADS";
  static constexpr const char* kMachineIdFile = "/etc/machine-id";
  // Where the stand-in identifier lives when the machine has none.
  static constexpr const char* kFallbackIdKey = "fallback_device_id";

  static PluginManager& Instance();

  // Creates the advert manager with the configuration asset's identifiers and sets deviceId.
  void Init();
  bool AdsDisable() const;
  void RequestInterstitial(AdsPosition position);
  void ShowBanner();
  void HideBanner();
  bool IsRewardedAdsReady();
  // The callback runs when the video pays.
  void ShowRewardAds(std::function<void()> callback);
  // Today's rewarded videos are used up: ShowRewardAds would show none.
  bool DailyAdsUsedUp() const;
  void SetDontShowAds();
  void SubmitScore(int64_t score);
  void ShowLeaderBoard() {}
  void BuyProduct(const std::string& productId) {}

  // MD5 of the machine's identifier, read from machineIdFile; when it cannot be read, MD5 of an
  // identifier made once for this data folder and kept in the preferences.
  static std::string DeviceId(const std::filesystem::path& machineIdFile = kMachineIdFile);

  // Drops the advert manager, for tests.
  void Reset() { adsManager.reset(); }

  std::unique_ptr<MaxAdsManager> adsManager;
  std::string deviceId;

 private:
  PluginManager() = default;
  // The advert manager; logs the call that came before Init.
  MaxAdsManager* Ads(const char* call);
};

#pragma once
// The advert units of the build on the mediation service: two interstitial and two rewarded units
// tried in order, and a banner. Paces interstitials by chance and minimum spacing, counts the
// rewarded videos a day allows, reloads units after failures, and pays a watched video once the
// game is back from it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/PluginManagerConfig.h"
#include "platform/sdk/AdNetwork.h"
#include "services/AdsPosition.h"

class MaxAdsManager {
 public:
  static constexpr const char* ShowAdsKey = "DONT_SHOW_ADS";
  static constexpr const char* ADS_LEFT_KEY = "ads_left";
  static constexpr const char* kRefreshTimer = "ads_refresh";
  // Seconds before units that failed to load are asked again.
  static constexpr double kReloadDelay = 3;

  explicit MaxAdsManager(const QvGame::PluginManagerConfig& config);
  ~MaxAdsManager();
  MaxAdsManager(const MaxAdsManager&) = delete;
  MaxAdsManager& operator=(const MaxAdsManager&) = delete;

  void RequestInterstitial(AdsPosition position);
  void ShowBanner();
  void HideBanner();
  bool IsRewardedAdsReady();
  void ShowRewardAds(std::function<void()> callback);
  // No rewarded video is allowed before the next refill: the count may reach 0 and still allow one.
  bool DailyCountUsedUp() const { return dailyAdsCountLeft < 0; }
  void SetDontShowAds();

  std::string bannerAdUnitId;
  std::string interstitialAdUnitId1, interstitialAdUnitId2;
  std::string rewardedAdUnitId1, rewardedAdUnitId2;
  bool adsDisable = false;
  std::function<void()> rewardVideoCallback;
  QvGame::PluginManagerConfig config;
  int dailyAdsCountLeft = 0;
  int64_t adsShowTime = 0;

 private:
  void OnSdkInitialized();
  void InitializeBannerAds();
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void LoadInterstitial();
  void LoadRewardedAd();
  void ShowInterstitial();
  void OnRewardedAdReceivedReward();
  void OnRewardedAdHidden();
  void PayRewardedVideo();
  // Runs action after kReloadDelay seconds of real time, on the framework object.
  void Later(std::function<void()> action);

  platform::AdNetwork& network_;
  // The video paid while it still covered the screen: the pay-out waits for its close.
  bool rewardWaitsForClose_ = false;
  // Cleared when the manager goes, so a pending reload does not outlive it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // Every listener this manager added, removed again when it goes.
  std::vector<std::function<void()>> unsubscribe_;
};

#pragma once
// The desktop's advert network: a stand-in for a mediation SDK that really loads and shows
// adverts of its own. A load fills after a latency with a set chance; a show may fail to display
// with a set chance; a shown advert covers the screen with a generated creative (TestAdvert)
// that counts down and offers its close button once it may be closed. A rewarded advert pays
// only when it ran its full length. While an advert shows, the game under it stands still as an
// app under another activity (Application::SetCovered), and the network's events wait until the
// advert is closed, when the game is back to hear them. Everything runs on the engine's real time
// since the start, so headless runs repeat exactly. Timings and rates are settings, read when the
// SDK is initialised.
#include <deque>
#include <functional>
#include <map>
#include <random>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/sdk/AdNetwork.h"

namespace platform {

class TestAdvert;

class TestAdNetwork final : public AdNetwork {
 public:
  static constexpr const char* kInitMsSetting = "testAdsInitMs";
  static constexpr const char* kLoadMsSetting = "testAdsLoadMs";
  static constexpr const char* kFillPercentSetting = "testAdsFillPercent";
  static constexpr const char* kDisplayFailPercentSetting = "testAdsDisplayFailPercent";
  static constexpr const char* kInterstitialMsSetting = "testAdsInterstitialMs";
  static constexpr const char* kRewardedMsSetting = "testAdsRewardedMs";
  static constexpr const char* kRewardedCloseMsSetting = "testAdsRewardedCloseMs";
  static constexpr const char* kSeedSetting = "testAdsSeed";

  // Error codes of the failure events.
  static constexpr int kNoFill = 204;
  static constexpr int kNotReady = -23;
  static constexpr int kAlreadyShowing = -24;
  static constexpr int kDisplayFailed = -5001;

  struct Config {
    double initSeconds = 0.5;
    double loadSeconds = 2;
    int fillPercent = 100;
    int displayFailPercent = 0;
    double interstitialSeconds = 5;
    double rewardedSeconds = 20;
    double rewardedCloseSeconds = 5;
    uint32_t seed = 1;
    // From the settings file; a value of the wrong type or out of range is logged and left out.
    static Config FromSettings();
  };

  ~TestAdNetwork() override;

  void SetSdkKey(const std::string& sdkKey) override;
  void InitializeSdk() override;
  void SetHasUserConsent(bool consent) override {}
  void SetIsAgeRestrictedUser(bool restricted) override {}
  void SetDoNotSell(bool doNotSell) override {}

  void CreateBanner(const std::string& adUnitId, BannerPosition position, const std::string& backgroundColor) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;

  void LoadInterstitial(const std::string& adUnitId) override { Load(adUnitId, false); }
  bool IsInterstitialReady(const std::string& adUnitId) const override { return IsReady(adUnitId, false); }
  void ShowInterstitial(const std::string& adUnitId) override { Show(adUnitId, false); }
  void LoadRewardedAd(const std::string& adUnitId) override { Load(adUnitId, true); }
  bool IsRewardedAdReady(const std::string& adUnitId) const override { return IsReady(adUnitId, true); }
  void ShowRewardedAd(const std::string& adUnitId) override { Show(adUnitId, true); }
  bool IsShowingAd() const override { return static_cast<bool>(showing_); }
  void Poll() override;
  void Reset() override;

  // What a player does to the advert on screen (the script verbs "ad close" and "ad watch"):
  // close it now, even before its close button shows; or watch it to its end and then close it.
  // Both return false when no advert shows.
  bool CloseShowing();
  bool WatchShowing();

  const Config& config() const { return config_; }

 private:
  enum class UnitState { Empty, Loading, Ready };
  struct Unit {
    bool rewarded = false;
    UnitState state = UnitState::Empty;
    double readyAt = 0;
  };

  void Load(const std::string& adUnitId, bool rewarded);
  bool IsReady(const std::string& adUnitId, bool rewarded) const;
  void Show(const std::string& adUnitId, bool rewarded);
  bool Draw(int percent);
  // Events are raised from Poll, never inside the call that caused them.
  void Raise(std::function<void()> event) { pending_.push_back(std::move(event)); }
  void OnAdvertClosed(const std::string& adUnitId, bool rewarded);
  // Takes the advert on the screen away without its events (a test case ends).
  void DropShowing();

  Config config_;
  std::mt19937 random_;
  std::string sdkKey_;
  int initState_ = 0;  // 0 not started, 1 starting, 2 ready
  double initAt_ = 0;
  std::map<std::string, Unit> units_;
  std::deque<std::function<void()>> pending_;
  Ref<TestAdvert> showing_;
  int shownCount_ = 0;
};

}  // namespace platform

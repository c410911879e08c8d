/*
 * Runs the game's adverts on the events of the mediation service. The constructor restores the
 * saved state, subscribes and starts the SDK; the banner and the other listeners follow once the
 * SDK reports ready. These listeners keep both full-screen kinds loaded: a failed load is retried
 * after a delay, a failed display or a close asks again at once. ShowRewardAds stores a callback,
 * which the reward and close events bring to PayRewardedVideo to be run and counted. Rewarded
 * videos and interstitials share adsShowTime, so either kind delays the next interstitial.
 */
#include "services/MaxAdsManager.h"

#include <memory>

#include "core/QvEventManager.h"
#include "core/QvGameFramework.h"
#include "data/ClaimTimerHelper.h"
#include "data/GameData.h"
#include "data/TimeManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Random.h"
#include "services/RemoteData.h"

namespace {

// Adds a listener and returns how to remove it.
template <class Event, class Listener>
std::function<void()> Subscribe(Event& event, Listener listener) {
  int id = event.AddListener(std::move(listener));
  // The event is held by reference and must outlive the returned function; the events used here
  // belong to the AdNetwork instance, not to the manager.
  return [&event, id] { event.RemoveListener(id); };
}

}  // namespace

MaxAdsManager::MaxAdsManager(const QvGame::PluginManagerConfig& config)
    : config(config), network_(platform::AdNetwork::Instance()) {
  // Only the presence of the key counts: SetDontShowAds stores 0 under it, and that still switches
  // adverts off at the next launch.
  adsDisable = platform::Prefs::HasKey(ShowAdsKey);
  dailyAdsCountLeft = platform::Prefs::HasKey(ADS_LEFT_KEY) ? platform::Prefs::GetInt(ADS_LEFT_KEY)
                                                            : RemoteData::Instance().ads_count;
  if (auto* timer = QvGame::ClaimTimerHelper::Instance().GetClaimTimer(kRefreshTimer); timer && timer->IsReady()) {
    dailyAdsCountLeft = RemoteData::Instance().ads_count;
    // Claimed here, or the timer would stay ready and every launch would refill the count.
    timer->Claim(false);
  }

  bannerAdUnitId = config.androidBannerId;
  interstitialAdUnitId1 = config.androidInterstitialId1;
  interstitialAdUnitId2 = config.androidInterstitialId2;
  rewardedAdUnitId1 = config.androidRewardedId1;
  rewardedAdUnitId2 = config.androidRewardedId2;

  network_.SetSdkKey(config.applovinKey);
  // Subscribed before InitializeSdk, so a report that comes during that call is not missed. The
  // unit ids are set by then too, because OnSdkInitialized reads them.
  unsubscribe_.push_back(Subscribe(network_.SdkInitialized, [this] { OnSdkInitialized(); }));
  network_.InitializeSdk();
}

// Listeners and waiting reloads both hold a plain pointer to the manager, so the flag is cleared
// and the listeners are removed before the members go.
MaxAdsManager::~MaxAdsManager() {
  *alive_ = false;
  for (auto& remove : unsubscribe_) remove();
}

void MaxAdsManager::OnSdkInitialized() {
  InitializeBannerAds();
  InitializeInterstitialAds();
  InitializeRewardedAds();
  network_.SetHasUserConsent(true);
  network_.SetIsAgeRestrictedUser(false);
  network_.SetDoNotSell(false);
}

void MaxAdsManager::InitializeBannerAds() {
  if (bannerAdUnitId.empty()) return;
  network_.CreateBanner(bannerAdUnitId, platform::BannerPosition::BottomCenter, "#00000000");
}

void MaxAdsManager::InitializeInterstitialAds() {
  using Error = const platform::AdError&;
  auto& n = network_;
  unsubscribe_.push_back(Subscribe(n.InterstitialLoaded, [](const std::string&) {}));
  unsubscribe_.push_back(Subscribe(n.InterstitialLoadFailed, [this](const std::string&, Error) {
    Later([this] { LoadInterstitial(); });
  }));
  unsubscribe_.push_back(Subscribe(n.InterstitialDisplayFailed, [this](const std::string&, Error) { LoadInterstitial(); }));
  unsubscribe_.push_back(Subscribe(n.InterstitialHidden, [this](const std::string&) { LoadInterstitial(); }));
  unsubscribe_.push_back(Subscribe(n.InterstitialDisplayed, [](const std::string&) {}));
  LoadInterstitial();
}

void MaxAdsManager::InitializeRewardedAds() {
  using Error = const platform::AdError&;
  auto& n = network_;
  unsubscribe_.push_back(Subscribe(n.RewardedLoaded, [](const std::string&) {}));
  unsubscribe_.push_back(Subscribe(n.RewardedLoadFailed, [this](const std::string&, Error) {
    Later([this] { LoadRewardedAd(); });
  }));
  unsubscribe_.push_back(Subscribe(n.RewardedDisplayFailed, [this](const std::string&, Error) { LoadRewardedAd(); }));
  unsubscribe_.push_back(Subscribe(n.RewardedDisplayed, [](const std::string&) {}));
  unsubscribe_.push_back(Subscribe(n.RewardedClicked, [](const std::string&) {}));
  unsubscribe_.push_back(Subscribe(n.RewardedHidden, [this](const std::string&) { OnRewardedAdHidden(); }));
  unsubscribe_.push_back(Subscribe(n.RewardedReceivedReward, [this](const std::string&) { OnRewardedAdReceivedReward(); }));
  LoadRewardedAd();
}

// The inner lambda captures nothing and takes its values as parameters: those are copied into the
// coroutine, while captures would be gone with the closure once Later returns.
void MaxAdsManager::Later(std::function<void()> action) {
  // Real time: a view that holds the game's time scale at 0 must not hold the retry too.
  auto wait = [](std::weak_ptr<bool> alive, std::function<void()> action) -> platform::Coroutine {
    co_await platform::WaitForSecondsRealtime(kReloadDelay);
    if (auto a = alive.lock(); a && *a) action();
  };
  QvGame::QvGameFramework::Instance().StartCoroutine(wait(alive_, std::move(action)));
}

void MaxAdsManager::LoadInterstitial() {
  network_.LoadInterstitial(interstitialAdUnitId1);
  network_.LoadInterstitial(interstitialAdUnitId2);
}

void MaxAdsManager::LoadRewardedAd() {
  network_.LoadRewardedAd(rewardedAdUnitId1);
  network_.LoadRewardedAd(rewardedAdUnitId2);
}

void MaxAdsManager::RequestInterstitial(AdsPosition position) {
  if (adsDisable) return;
  int r = platform::Random::Range(0, 100);
  const RemoteData& remote = RemoteData::Instance();
  int threshold = position == AdsPosition::GameStart ? remote.start
                  : position == AdsPosition::GameMiddle ? remote.middle
                                                         : remote.end;
  // With a threshold of 30, a draw of 30 goes on to show an advert and a draw of 31 only asks for
  // the units to be loaded.
  if (r <= threshold)
    ShowInterstitial();
  else
    LoadInterstitial();
}

void MaxAdsManager::ShowInterstitial() {
  int64_t now = QvGame::TimeManager::Instance().TimeStamp();
  // With an interval of 60 and the last advert at 1000, a request at 1059 is dropped and one at
  // 1060 goes on.
  if (now - adsShowTime < RemoteData::Instance().ads_interval) return;
  adsShowTime = now;
  if (network_.IsInterstitialReady(interstitialAdUnitId1))
    network_.ShowInterstitial(interstitialAdUnitId1);
  else if (network_.IsInterstitialReady(interstitialAdUnitId2))
    network_.ShowInterstitial(interstitialAdUnitId2);
  LoadInterstitial();
}

void MaxAdsManager::ShowBanner() {
  if (adsDisable || bannerAdUnitId.empty()) return;
  network_.ShowBanner(bannerAdUnitId);
}

void MaxAdsManager::HideBanner() {
  // adsDisable is not tested here, so a banner shown before adverts were switched off can still be
  // taken down.
  if (bannerAdUnitId.empty()) return;
  network_.HideBanner(bannerAdUnitId);
}

// A negative answer also starts loading both units, so asking again later can succeed.
bool MaxAdsManager::IsRewardedAdsReady() {
  if (network_.IsRewardedAdReady(rewardedAdUnitId1) || network_.IsRewardedAdReady(rewardedAdUnitId2)) return true;
  LoadRewardedAd();
  return false;
}

void MaxAdsManager::ShowRewardAds(std::function<void()> callback) {
  // At a count of 0 one more video may run; its payment brings the count to -1, and from then on
  // this returns without touching the stored callback.
  if (DailyCountUsedUp()) return;
  rewardVideoCallback = std::move(callback);
  const std::string* unit = network_.IsRewardedAdReady(rewardedAdUnitId1)   ? &rewardedAdUnitId1
                            : network_.IsRewardedAdReady(rewardedAdUnitId2) ? &rewardedAdUnitId2
                                                                            : nullptr;
  if (unit) {
    network_.ShowRewardedAd(*unit);
    // Noted here as well, so that an interstitial does not follow a rewarded video within
    // ads_interval.
    adsShowTime = QvGame::TimeManager::Instance().TimeStamp();
  }
  LoadRewardedAd();
}

void MaxAdsManager::OnRewardedAdReceivedReward() {
  if (!rewardVideoCallback) return;
  // A network may report the reward while its advert still covers the game; what it pays for is
  // given once the player is back to see it.
  if (network_.IsShowingAd()) {
    rewardWaitsForClose_ = true;
    return;
  }
  PayRewardedVideo();
}

// Completes a reward that was reported while the advert was still up. A close without a reward
// finds the flag false and pays nothing.
void MaxAdsManager::OnRewardedAdHidden() {
  LoadRewardedAd();
  if (!rewardWaitsForClose_) return;
  rewardWaitsForClose_ = false;
  if (rewardVideoCallback) PayRewardedVideo();
}

void MaxAdsManager::PayRewardedVideo() {
  // Taken first: the callback may ask for the next video.
  auto callback = std::move(rewardVideoCallback);
  // A moved-from std::function has no defined content, so it is emptied explicitly. This has to
  // come before the call, which may store a new callback through ShowRewardAds.
  rewardVideoCallback = nullptr;
  callback();
  auto& profiles = GameData::Instance().profileList;
  if (!profiles.empty())
    profiles.front().SetAdsCount(profiles.front().AdsCount() + 1);
  else
    platform::Log::Error("MaxAdsManager: no profile record; the watched advert is not counted");
  // Nothing in the game listens yet: no warning at every paid video for that.
  if (auto& bus = QvGame::QvEventManager::Instance(); bus.HasListeners(QvGame::QvEventType::REWARD_ADS_FINISH))
    bus.Notify(QvGame::QvEventType::REWARD_ADS_FINISH);
  // Lowered only for a paid video, so one closed without a reward does not use up the day's count.
  --dailyAdsCountLeft;
  platform::Prefs::SetInt(ADS_LEFT_KEY, dailyAdsCountLeft);
}

void MaxAdsManager::SetDontShowAds() {
  adsDisable = true;
  platform::Prefs::SetInt(ShowAdsKey, 0);
}

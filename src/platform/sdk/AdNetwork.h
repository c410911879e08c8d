#pragma once
// The advert mediation service: banner, interstitial and rewarded units by id, each loaded before
// it can be shown, with events raised on the main thread in the order a mediation SDK raises
// them: a load ends in Loaded or LoadFailed; a show in DisplayFailed, or in Displayed, (Clicked),
// (ReceivedReward, rewarded units only, once the advert ran its full length) and Hidden when the
// player closes it. The desktop backend is TestAdNetwork.
#include <memory>
#include <string>

#include "platform/ui/UiEvent.h"

namespace platform {

struct AdError {
  int code = 0;
  std::string message;
};

enum class BannerPosition { TopCenter, BottomCenter };

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  // The backend in force: the desktop test network unless another was installed.
  static AdNetwork& Instance();
  // Installs a backend (not owned); null restores the desktop one.
  static void SetBackend(AdNetwork* backend);

  virtual void SetSdkKey(const std::string& sdkKey) = 0;
  // Starts the service; SdkInitialized follows.
  virtual void InitializeSdk() = 0;
  virtual void SetHasUserConsent(bool consent) = 0;
  virtual void SetIsAgeRestrictedUser(bool restricted) = 0;
  virtual void SetDoNotSell(bool doNotSell) = 0;

  virtual void CreateBanner(const std::string& adUnitId, BannerPosition position, const std::string& backgroundColor) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;

  // Loading a unit that is loading or loaded already changes nothing.
  virtual void LoadInterstitial(const std::string& adUnitId) = 0;
  virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
  virtual void ShowInterstitial(const std::string& adUnitId) = 0;
  virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
  virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
  virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

  // Whether an advert covers the screen now (its own window takes the back key meanwhile).
  virtual bool IsShowingAd() const = 0;

  // Once a frame, from the network stage: raises what became due.
  virtual void Poll() {}
  // Forgets what was loading or showing (a test case ends).
  virtual void Reset() {}

  UiEvent<> SdkInitialized;

  UiEvent<const std::string&> InterstitialLoaded;
  UiEvent<const std::string&, const AdError&> InterstitialLoadFailed;
  UiEvent<const std::string&, const AdError&> InterstitialDisplayFailed;
  UiEvent<const std::string&> InterstitialDisplayed;
  UiEvent<const std::string&> InterstitialClicked;
  UiEvent<const std::string&> InterstitialHidden;

  UiEvent<const std::string&> RewardedLoaded;
  UiEvent<const std::string&, const AdError&> RewardedLoadFailed;
  UiEvent<const std::string&, const AdError&> RewardedDisplayFailed;
  UiEvent<const std::string&> RewardedDisplayed;
  UiEvent<const std::string&> RewardedClicked;
  UiEvent<const std::string&> RewardedHidden;
  UiEvent<const std::string&> RewardedReceivedReward;
};

}  // namespace platform

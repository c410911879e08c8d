#pragma once
// What ButtonAds and NoButtonAds share: show a rewarded video when one is ready, otherwise wait
// for one in the advert-loading view, and pay the reward action only for a video that ran at
// least kMinimumWatchSeconds on the device clock. When today's videos are used up it neither waits
// nor shows, and when the wait ended without a video nothing shows: either way the player is told
// by the no-advert notice.
#include <cstdint>
#include <functional>

#include "platform/engine/Component.h"

class RewardedAdsComponent : public platform::Behaviour {
 public:
  static constexpr int32_t kMinimumWatchSeconds = 15;

  // Device-clock seconds when the current video began.
  int32_t adsShowTime = 0;
  std::function<void()> adsFinishCallback;

  void ShowAds();

 private:
  static void TellNoAds(bool dailyAdsUsedUp);
  void Show();
  void AdsFinish();
};

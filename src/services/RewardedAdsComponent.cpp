/*
 * Takes a request for a rewarded video to one of three ends: the notice, the video, or the loading
 * view followed by one of the other two. The reward action is kept after it has run, so the same
 * component can pay again for a later video.
 */
#include "services/RewardedAdsComponent.h"

#include <memory>

#include "core/ContextManager.h"
#include "core/contexts/AdsLoadingViewContext.h"
#include "core/contexts/NoAdsTipsViewContext.h"
#include "data/TimeManager.h"
#include "platform/engine/IfAlive.h"
#include "services/PluginManager.h"

void RewardedAdsComponent::ShowAds() {
  if (PluginManager::Instance().DailyAdsUsedUp()) return TellNoAds(true);
  if (PluginManager::Instance().IsRewardedAdsReady()) return Show();
  // The view that asked may have gone meanwhile.
  QvGame::ContextManager::Instance().Push<QvGame::AdsLoadingViewContext>(
      platform::IfAlive(this, [](RewardedAdsComponent& self) {
        // Asked again because the loading view also closes when its time runs out.
        if (PluginManager::Instance().IsRewardedAdsReady())
          self.Show();
        else
          TellNoAds(false);
      }));
}

void RewardedAdsComponent::TellNoAds(bool dailyAdsUsedUp) {
  QvGame::ContextManager::Instance().Push<QvGame::NoAdsTipsViewContext>(dailyAdsUsedUp);
}

void RewardedAdsComponent::Show() {
  adsShowTime = QvGame::TimeManager::SystemTimeStamp();
  PluginManager::Instance().ShowRewardAds(
      platform::IfAlive(this, [](RewardedAdsComponent& self) { self.AdsFinish(); }));
}

void RewardedAdsComponent::AdsFinish() {
  if (!adsFinishCallback) return;
  // A video begun at second 1000 pays nothing at 1014 and pays from 1015 on.
  if (QvGame::TimeManager::SystemTimeStamp() - adsShowTime < kMinimumWatchSeconds) return;
  adsFinishCallback();
}

#include "services/RewardedAdsComponent.h"

#include <memory>

#include "core/ContextManager.h"
#include "core/contexts/AdsLoadingViewContext.h"
#include "data/TimeManager.h"
#include "platform/engine/Ref.h"
#include "services/PluginManager.h"

void RewardedAdsComponent::ShowAds() {
  if (PluginManager::Instance().DailyAdsUsedUp()) return OnDailyAdsUsedUp();
  if (PluginManager::Instance().IsRewardedAdsReady()) return Show();
  platform::Ref<RewardedAdsComponent> self(this);
  QvGame::ContextManager::Instance().Push(std::make_shared<QvGame::AdsLoadingViewContext>([self] {
    if (!self) return;  // the view that asked has gone meanwhile
    if (PluginManager::Instance().IsRewardedAdsReady())
      self->Show();
    else
      self->OnNoAdsAfterWait();
  }));
}

void RewardedAdsComponent::Show() {
  adsShowTime = QvGame::TimeManager::SystemTimeStamp();
  platform::Ref<RewardedAdsComponent> self(this);
  PluginManager::Instance().ShowRewardAds([self] {
    if (self) self->AdsFinish();
  });
}

void RewardedAdsComponent::AdsFinish() {
  if (!adsFinishCallback) return;
  if (QvGame::TimeManager::SystemTimeStamp() - adsShowTime < kMinimumWatchSeconds) return;
  adsFinishCallback();
}

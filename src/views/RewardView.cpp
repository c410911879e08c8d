/*
 * Starts an endless turn of the light behind the prize and gives derived views one shared way to
 * close.
 */
#include "views/RewardView.h"

#include "core/ContextManager.h"
#include "data/Utility.h"
#include "platform/tween/Tween.h"
#include "services/PluginManager.h"

void RewardView::InitOnce(const std::shared_ptr<QvGame::BaseContext>&) {
  if (yellowLight)
    platform::Tween::LocalRotate(*yellowLight, {0.0f, 0.0f, 360.0f}, kLightTurnTime, platform::RotateMode::FastBeyond360)
        .SetEase(platform::Ease::Linear)
        .SetLoops(-1)
        .SetUpdate(true);
}

void RewardView::CloseOnClick(platform::Button* button) {
  QvGame::Utility::CommonSetButtonClick(button, [] {
    // The advert is requested before the pop, and nothing here needs the view once it has closed.
    PluginManager::Instance().RequestInterstitial(AdsPosition::GameMiddle);
    QvGame::ContextManager::Instance().Pop();
  }, true);
}

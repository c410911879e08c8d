/*
 * Starts the turning light and gives derived views one shared click action, which captures nothing
 * and so does not depend on the view's lifetime.
 */
#include "views/RewardView.h"

#include "core/ContextManager.h"
#include "data/Utility.h"
#include "services/PluginManager.h"
#include "views/RotatingLight.h"

void RewardView::InitOnce(const std::shared_ptr<QvGame::BaseContext>&) {
  RotatingLight::Start(yellowLight.get(), kLightTurnTime);
}

void RewardView::CloseOnClick(platform::Button* button) {
  QvGame::Utility::CommonSetButtonClick(button, [] {
    PluginManager::Instance().RequestInterstitial(AdsPosition::GameMiddle);
    QvGame::ContextManager::Instance().Pop();
  }, true);
}

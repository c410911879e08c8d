#pragma once
// The real game scene for view flows: the view on top of the stack, the fade-out of a closing
// view, and the test advert network's rewarded video watched to its end or closed early, with the
// device clock moving along so that the minimum watch time can pass.
#include <glm/glm.hpp>

#include "core/AlphaChangeView.h"
#include "core/ContextManager.h"
#include "core/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/TestAdNetwork.h"
#include "platform/ui/Button.h"
#include "services/ButtonAds.h"
#include "services/PluginManager.h"
#include "support/BoardFixture.h"

namespace testing_support {

class ViewFlowFixture : public BoardFixture {
 protected:
  template <class View>
  static View* TopView() {
    auto context = QvGame::ContextManager::Instance().PeekOrNull();
    platform::GameObject* go = context ? QvGame::UIManager::Instance().GetSingleUI(context->ViewType()) : nullptr;
    return go ? go->GetComponent<View>() : nullptr;
  }
  void WaitForFadeOut() { StepSeconds(QvGame::AlphaChangeView::exitDuration + 0.05); }
  static glm::vec2 Place(const platform::Component& c) { return c.gameObject().rectTransform()->anchoredPosition; }

  static platform::TestAdNetwork& Network() { return dynamic_cast<platform::TestAdNetwork&>(platform::AdNetwork::Instance()); }
  // Real seconds pass on both the engine clock and the device clock.
  void Live(int seconds) {
    for (int i = 0; i < seconds; ++i) {
      wall.Advance(1);
      StepSeconds(1);
    }
  }
  // Until the network has a rewarded video ready, at most `seconds` real seconds.
  void WaitForFill(int seconds = 5) {
    for (int i = 0; i < seconds * 60 && !PluginManager::Instance().IsRewardedAdsReady(); ++i) Step();
  }
  // The player taps the advert button and watches the video to its end.
  void WatchAdvert(ButtonAds& ads) {
    ads.button->onClick.Invoke();
    Step();
    ASSERT_TRUE(Network().WatchShowing()) << "no advert shows";
    Live(static_cast<int>(Network().config().rewardedSeconds) + 1);
  }
};

}  // namespace testing_support

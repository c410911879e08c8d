#pragma once
// What the gift-card and fruit rewards share: the board freezes while the reward is shown, a
// light turns behind the prize, and both buttons ask for an interstitial advert and close.
#include <memory>

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "views/BoardFreezingView.h"

class RewardView : public BoardFreezingView {
 public:
  // One turn of the light, in real seconds.
  static constexpr float kLightTurnTime = 3.0f;

  platform::Ref<platform::Transform> yellowLight;

  // Starts the light; the concrete view grants its reward after this.
  void InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) override;

 protected:
  static void CloseOnClick(platform::Button* button);
};

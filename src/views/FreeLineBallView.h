#pragma once
// The welcome back: how long the player was away and how many balls gathered meanwhile, to take
// or to double with an advert. It reports, once, whether the advert was watched; the ball counter
// that opened it gives the balls.
#include "core/BaseView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/ButtonAds.h"

class FreeLineBallView final : public QvGame::BaseView {
 public:
  static constexpr float kLightTurn = 3.0f;

  platform::Ref<platform::Button> claimBtn;
  platform::Ref<ButtonAds> adsBtn;
  platform::Ref<platform::Button> closeBtn;
  platform::Ref<platform::Text> hoursText;
  platform::Ref<platform::Text> minText;
  platform::Ref<platform::Text> ballCount;
  platform::Ref<platform::Text> ballCount1;
  platform::Ref<platform::Transform> yellowLight;
  bool isWatchAds = false;

  void InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void OnExit(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void Fields(platform::FieldVisitor& v) override;

 private:
  bool reported_ = false;
};

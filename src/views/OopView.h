#pragma once
// The offer to spin the prize wheel again for an advert, after the wheel stopped on its empty
// cell. The board stands still while it is open; it reports whether the advert was watched once
// it has gone, and the game scene spins again on a yes.
#include "core/AlphaChangeView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "services/ButtonAds.h"
#include "platform/engine/TimeScaleHold.h"

class OopView final : public QvGame::AlphaChangeView {
 public:
  // One turn of the light behind the picture, in real seconds.
  static constexpr float kLightTurn = 3.0f;

  platform::Ref<platform::Button> closeBtn;
  platform::Ref<ButtonAds> ads;
  platform::Ref<platform::Transform> yellowLight;
  bool watchAds = false;

  void InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void OnExit(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void Fields(platform::FieldVisitor& v) override;

 private:
  platform::TimeScaleHold boardStop_;  // the board stands still while the view is open
};

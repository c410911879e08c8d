#pragma once
// The rating stars: the player picks one to five stars and submits. Low ratings in cash-out mode
// are thanked in the game; every other rating goes on to the store page. Either way the game stops
// asking. The board stands still while the view is open.
#include <vector>

#include "core/AlphaChangeView.h"
#include "platform/engine/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/engine/TimeScaleHold.h"

class RateView final : public QvGame::AlphaChangeView {
 public:
  static constexpr const char* kSelectStarsToast = "Please select review stars!";
  static constexpr const char* kThanksToast = "Thank you for your review!";

  int32_t rateLevel = -1;  // -1 until a star is chosen
  platform::Ref<platform::Button> closeBtn;
  platform::Ref<platform::Button> rateBtn;
  platform::Ref<platform::Button> starBtn1, starBtn2, starBtn3, starBtn4, starBtn5;
  std::vector<platform::Ref<platform::Image>> stars;  // the five star images
  std::vector<platform::SpritePtr> star;               // [0] unlit, [1] lit

  void InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void OnPause(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void OnResume(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void OnExit(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void Fields(platform::FieldVisitor& v) override;

  // The star buttons, k from 1 to 5.
  void ChooseStars(int k);
  void Submit();

 private:
  platform::TimeScaleHold boardStop_;  // the board stands still while the view is open
};

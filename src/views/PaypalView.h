#pragma once
// The cash-out page: progress toward the fruit, coin, dollar and gift-card thresholds, with the
// way on to the withdrawal records, the instructions and the fruit collection. It freezes the
// board while open.
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "views/BoardFreezingView.h"

class PaypalView final : public BoardFreezingView {
 public:
  // The fruit goal is fixed at 26, whatever the fruit table holds.
  static constexpr int kFruitGoal = 26;
  // The coin goal in its shortest form (1M, 500K): a round number reads badly as "1,000K".
  static constexpr int kCoinGoalDigits = 3;
  // How far the top bar moves down on a tall screen.
  static constexpr float kBangTopY = -100.0f;

  platform::Ref<platform::Button> closeBtn;
  platform::Ref<platform::Button> recordBtn;
  platform::Ref<platform::Button> tipBtn;
  platform::Ref<platform::Button> collectBtn;
  platform::Ref<platform::Image> fruitFill;
  platform::Ref<platform::Image> coinFill;
  platform::Ref<platform::Image> dollarFill;
  platform::Ref<platform::Image> ymxCardFill;

  void InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void OnPause(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void OnResume(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void OnExit(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void Fields(platform::FieldVisitor& v) override;

 private:
  void FillBars();
};

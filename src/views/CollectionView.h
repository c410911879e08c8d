#pragma once
// The fruit collection: which fruits are owned and how many of each, in a recycling list of one
// slot per fruit table row, and a slider of the share owned. It freezes the board while open.
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "views/BoardFreezingView.h"
#include "widgets/LoopScrollView.h"

class CollectionView final : public BoardFreezingView {
 public:
  // The slider never stands lower, so an empty collection still shows a sliver.
  static constexpr float kMinSlider = 0.04f;
  // One slot per fruit table row, in table order.
  platform::Ref<LoopScrollView> fruitList;
  platform::Ref<platform::Slider> slider;
  platform::Ref<platform::Button> closeBtn;

  void InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void Fields(platform::FieldVisitor& v) override;
};

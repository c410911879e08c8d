#pragma once
// The fruit collection: which fruits are owned and how many of each, and a slider of the share
// owned. It freezes the board while open.
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "views/BoardFreezingView.h"

class CollectionView final : public BoardFreezingView {
 public:
  // The slider never stands lower, so an empty collection still shows a sliver.
  static constexpr float kMinSlider = 0.04f;
  static constexpr const char* kCountPath = "Count/TextCount";

  // One per fruit table row, in table order; the first child of each shows the owned fruit.
  std::vector<platform::Ref<platform::GameObject>> itemLis;
  platform::Ref<platform::Slider> slider;
  platform::Ref<platform::Button> closeBtn;

  void InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void Fields(platform::FieldVisitor& v) override;
};

#pragma once
// How to play, opened by the tip button of the game window.
#include "core/AlphaChangeView.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

class TipsView final : public QvGame::AlphaChangeView {
 public:
  platform::Ref<platform::Button> closeBtn;

  void InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void Fields(platform::FieldVisitor& v) override;
};

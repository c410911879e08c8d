#pragma once
// How cashing out works, with a way to write to support; opened from the cash-out page. It
// freezes the board while open.
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "views/BoardFreezingView.h"

class InstructionView final : public BoardFreezingView {
 public:
  platform::Ref<platform::Button> closeBtn;
  platform::Ref<platform::Button> contactBtn;

  void InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void Fields(platform::FieldVisitor& v) override;
};

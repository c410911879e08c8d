#pragma once
// The one-time hint about cashing out, shown when the game scene starts until the player confirms
// it.
#include "core/AlphaChangeView.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

class CashGuideView final : public QvGame::AlphaChangeView {
 public:
  platform::Ref<platform::Button> okBtn;

  void InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void Fields(platform::FieldVisitor& v) override;
};

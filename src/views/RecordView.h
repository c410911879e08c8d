#pragma once
// The withdrawal records page. Its content is the template's; it only closes.
#include "core/AlphaChangeView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"

class RecordView final : public QvGame::AlphaChangeView {
 public:
  // The top bar clears the notch of a tall screen, as the cash-out page's does.
  static constexpr float kBangTopY = -100.0f;

  platform::Ref<platform::Button> closeBtn;
  platform::Ref<platform::RectTransform> top;

  void InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void OnPause(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void OnResume(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void Fields(platform::FieldVisitor& v) override;
};

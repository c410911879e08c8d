#pragma once
// How to play, opened by the tip button of the game window.
#include "core/AlphaChangeView.h"
#include "core/QvText.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

class TipsView final : public QvGame::AlphaChangeView {
 public:
  platform::Ref<platform::Button> closeBtn;
  // On the desktop the footer's wish gives way to the keys.
  platform::Ref<QvGame::QvText> footer;
  static constexpr const char* kDesktopKeysText = "desktop_keys";

  void InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void Fields(platform::FieldVisitor& v) override;
};

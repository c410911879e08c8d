#pragma once
// The question whether to leave the game, opened by the back key.
#include "core/AlphaChangeView.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class ExitView final : public QvGame::AlphaChangeView {
 public:
  // The open exit view, or null.
  static ExitView* Instance() { return instance.get(); }

  platform::Ref<platform::Button> okBtn;
  platform::Ref<platform::Button> cancelBtn;
  platform::Ref<platform::Text> messageText;

  void Awake() override;
  void OnDestroy() override;
  void InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) override;
  // Fades in and asks for the interstitial of the game's end.
  void OnEnter(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void Fields(platform::FieldVisitor& v) override;

 private:
  static inline platform::Ref<ExitView> instance;
};

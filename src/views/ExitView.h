#pragma once
// The question whether to leave the game, opened by the back key.
#include "core/AlphaChangeView.h"
#include "platform/engine/Ref.h"
#include "views/DialogView.h"

class ExitView final : public DialogView<QvGame::AlphaChangeView> {
 public:
  // The open exit view, or null.
  static ExitView* Instance() { return instance.get(); }

  void Awake() override;
  void OnDestroy() override;
  void InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) override;
  // Fades in and asks for the interstitial of the game's end.
  void OnEnter(const std::shared_ptr<QvGame::BaseContext>& context) override;

 private:
  static inline platform::Ref<ExitView> instance;
};

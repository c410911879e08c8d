/*
 * Hands its context and a click sound to WireDialog, which does the button work, and requests an
 * interstitial on each entry. A static reference follows the view from Awake to OnDestroy so that
 * other code can find it.
 */
#include "views/ExitView.h"

#include "core/AudioManager.h"
#include "core/contexts/ExitViewContext.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "services/PluginManager.h"

PEGDROP_REGISTER_COMPONENT(ExitView);

void ExitView::Awake() { instance = this; }

void ExitView::OnDestroy() {
  // Cleared only by the view it points to, so an old view destroyed late does not unregister a
  // newer one.
  if (instance.get() == this) instance.Reset();
}

void ExitView::OnEnter(const std::shared_ptr<QvGame::BaseContext>& context) {
  AlphaChangeView::OnEnter(context);
  PluginManager::Instance().RequestInterstitial(AdsPosition::GameEnd);
}

void ExitView::InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) {
  auto exit = std::dynamic_pointer_cast<QvGame::ExitViewContext>(context);
  if (!exit) {
    platform::Log::Error("ExitView opened without an ExitViewContext");
    return;
  }
  WireDialog(exit, "bg/okBtn", "bg/closeBtn", [] {
    if (auto* audio = QvGame::AudioManager::Instance()) audio->PlayTone("button_click");
  });
}

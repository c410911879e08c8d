/*
 * Shows the picture that belongs to a prize type, waits, then asks for an interstitial and closes
 * the view. InitOnce fills the view and starts PopLater, which closes by the context stored just
 * before it starts; OnExit destroys the object.
 */
#include "board/WinView.h"

#include <string>

#include "core/ContextManager.h"
#include "core/contexts/WinViewContext.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "services/PluginManager.h"

void WinView::InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) {
  auto win = std::dynamic_pointer_cast<QvGame::WinViewContext>(context);
  // Without the right context the pictures keep their template state and the closing timer does
  // not start.
  if (!win) {
    platform::Log::Error("WinView: opened without a WinViewContext");
    return;
  }
  auto show = [](const platform::Ref<platform::Transform>& picture, bool visible) {
    if (picture) picture->gameObject().SetActive(visible);
  };
  show(icon7, win->type == 2);
  show(dollar, win->type == 1);
  show(coin, win->type == 0);
  // Type 0 with a count of 500 shows "500"; type 2 empties the text.
  if (count) count->text = win->type == 0 || win->type == 1 ? std::to_string(win->count) : std::string();
  context_ = context;
  StartCoroutine(PopLater());
}

platform::Coroutine WinView::PopLater() {
  co_await platform::WaitForSeconds(kShowTime);
  PluginManager::Instance().RequestInterstitial(AdsPosition::GameMiddle);
  QvGame::ContextManager::Instance().Close(context_);
}

void WinView::OnExit(const std::shared_ptr<QvGame::BaseContext>& context) {
  BaseView::OnExit(context);
  DestroySelf();
}

void WinView::Fields(platform::FieldVisitor& v) {
  BaseView::Fields(v);
  v.Field("closeBtn", closeBtn);
  v.Field("coin", coin);
  v.Field("dollar", dollar);
  v.Field("icon7", icon7);
  v.Field("count", count);
}

PEGDROP_REGISTER_COMPONENT(WinView);

/*
 * Picks the notice's message from its context and closes at once on either button. A context of
 * another kind, or one without dailyAdsUsedUp set, keeps the message already in the template.
 */
#include "views/NoAdsTipsView.h"

#include "core/ContextManager.h"
#include "core/QvText.h"
#include "core/contexts/NoAdsTipsViewContext.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

PEGDROP_REGISTER_COMPONENT(NoAdsTipsView);

void NoAdsTipsView::InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) {
  auto tip = std::dynamic_pointer_cast<QvGame::NoAdsTipsViewContext>(context);
  if (tip && tip->dailyAdsUsedUp) {
    platform::Transform* message = transform().Find(kMessagePath);
    auto* text = message ? message->gameObject().GetComponent<QvGame::QvText>() : nullptr;
    // Only the text key is changed here, not the text itself. If the component is missing, the
    // error is logged and the buttons are still wired, so the notice can be closed.
    if (text)
      text->textKey = kDailyAdsUsedUpKey;
    else
      platform::Log::Error("NoAdsTipsView: no localized text at \"{}\" to say that today's videos are used up", kMessagePath);
  }
  for (auto& button : {closeBtn, okBtn})
    if (button) button->onClick.AddListener([] { QvGame::ContextManager::Instance().Pop(); });
}

// No fade-out: the notice goes at once.
void NoAdsTipsView::OnExit(const std::shared_ptr<QvGame::BaseContext>& context) {
  // Calls BaseView directly to pass over the exit of AlphaChangeView; the view can then be
  // destroyed right away, with no callback to wait for.
  BaseView::OnExit(context);
  DestroySelf();
}

void NoAdsTipsView::Fields(platform::FieldVisitor& v) {
  AlphaChangeView::Fields(v);
  v.Field("closeBtn", closeBtn);
  v.Field("okBtn", okBtn);
}

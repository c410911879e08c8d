#include "views/NoAdsTipsView.h"

#include "core/ContextManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"

PEGDROP_REGISTER_COMPONENT(NoAdsTipsView);

void NoAdsTipsView::InitOnce(const std::shared_ptr<QvGame::BaseContext>&) {
  for (auto& button : {closeBtn, okBtn})
    if (button) button->onClick.AddListener([] { QvGame::ContextManager::Instance().Pop(); });
}

// No fade-out: the notice goes at once.
void NoAdsTipsView::OnExit(const std::shared_ptr<QvGame::BaseContext>& context) {
  BaseView::OnExit(context);
  DestroySelf();
}

void NoAdsTipsView::Fields(platform::FieldVisitor& v) {
  AlphaChangeView::Fields(v);
  v.Field("closeBtn", closeBtn);
  v.Field("okBtn", okBtn);
}

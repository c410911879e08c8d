/*
 * Wires the close button to pop the view and, on a device with a keyboard, gives the footer
 * another text key.
 */
#include "views/TipsView.h"

#include "core/ContextManager.h"
#include "data/Utility.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"

PEGDROP_REGISTER_COMPONENT(TipsView);

void TipsView::InitOnce(const std::shared_ptr<QvGame::BaseContext>&) {
  QvGame::Utility::CommonSetButtonClick(closeBtn.get(), [] { QvGame::ContextManager::Instance().Pop(); }, true);
  // Without a keyboard the footer keeps the key set in the template.
  if (platform::Application::hasKeyboard && footer) footer->textKey = kDesktopKeysText;
}

void TipsView::Fields(platform::FieldVisitor& v) {
  AlphaChangeView::Fields(v);
  v.Field("closeBtn", closeBtn);
  v.Field("footer", footer);
}

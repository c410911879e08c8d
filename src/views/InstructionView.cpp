/*
 * Wires one button to the support e-mail and the other to closing the view. Writing to support
 * does not pop the view, so the player can return to the text.
 */
#include "views/InstructionView.h"

#include "core/ContextManager.h"
#include "data/Utility.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"

PEGDROP_REGISTER_COMPONENT(InstructionView);

void InstructionView::InitOnce(const std::shared_ptr<QvGame::BaseContext>&) {
  QvGame::Utility::CommonSetButtonClick(contactBtn.get(), [] { QvGame::Utility::SendEmail(); }, true);
  QvGame::Utility::CommonSetButtonClick(closeBtn.get(), [] { QvGame::ContextManager::Instance().Pop(); }, true);
}

void InstructionView::Fields(platform::FieldVisitor& v) {
  AlphaChangeView::Fields(v);
  v.Field("closeBtn", closeBtn);
  v.Field("contactBtn", contactBtn);
}

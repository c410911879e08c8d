/*
 * Wires the OK button to record the player's confirmation in the preferences and close the hint.
 */
#include "views/CashGuideView.h"

#include "board/GameSceneManager.h"
#include "core/ContextManager.h"
#include "data/Utility.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Prefs.h"

PEGDROP_REGISTER_COMPONENT(CashGuideView);

void CashGuideView::InitOnce(const std::shared_ptr<QvGame::BaseContext>&) {
  QvGame::Utility::CommonSetButtonClick(okBtn.get(), [] {
    // Any stored value means confirmed; the game scene looks only for the key.
    platform::Prefs::SetInt(GameSceneManager::kShowPaypalTipsKey, 0);
    // Popped after the key is set, so the confirmation is already there when the view starts to
    // close.
    QvGame::ContextManager::Instance().Pop();
  }, true);
}

void CashGuideView::Fields(platform::FieldVisitor& v) {
  AlphaChangeView::Fields(v);
  v.Field("okBtn", okBtn);
}

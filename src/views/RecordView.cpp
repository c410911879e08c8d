/*
 * Wires the close button to pop the page, lowers the top bar on a tall screen, and switches the
 * object off while another page covers it.
 */
#include "views/RecordView.h"

#include "core/ContextManager.h"
#include "data/Utility.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"

PEGDROP_REGISTER_COMPONENT(RecordView);

void RecordView::InitOnce(const std::shared_ptr<QvGame::BaseContext>&) {
  QvGame::Utility::CommonSetButtonClick(closeBtn.get(), [] { QvGame::ContextManager::Instance().Pop(); }, true);
  // Only y changes; the bar's own x is written back.
  if (top && QvGame::Utility::IsBangScreen()) top->anchoredPosition = {top->anchoredPosition.x, kBangTopY};
}

void RecordView::OnPause(const std::shared_ptr<QvGame::BaseContext>&) { gameObject().SetActive(false); }

void RecordView::OnResume(const std::shared_ptr<QvGame::BaseContext>&) { gameObject().SetActive(true); }

void RecordView::Fields(platform::FieldVisitor& v) {
  AlphaChangeView::Fields(v);
  v.Field("closeBtn", closeBtn);
  v.Field("top", top);
}

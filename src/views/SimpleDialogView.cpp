/*
 * Registers itself as the framework's open dialog on waking and clears that entry on destruction.
 * In between, it wires its two buttons from the context it was opened with.
 */
#include "views/SimpleDialogView.h"

#include "core/contexts/SimpleDialogViewContext.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

PEGDROP_REGISTER_COMPONENT(SimpleDialogView);

void SimpleDialogView::Awake() { QvGame::QvGameFramework::openDialog = this; }

void SimpleDialogView::OnDestroy() {
  // Another dialog may have taken the slot since, and its entry must survive this one's
  // destruction.
  if (QvGame::QvGameFramework::openDialog.get() == this) QvGame::QvGameFramework::openDialog.Reset();
}

void SimpleDialogView::InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) {
  auto dialog = std::dynamic_pointer_cast<QvGame::SimpleDialogViewContext>(context);
  // Without the right context there is nothing to wire, so the buttons get no handlers here.
  if (!dialog) {
    platform::Log::Error("SimpleDialogView opened without a SimpleDialogViewContext");
    return;
  }
  WireDialog(dialog, "bg/Btn_ok", "bg/Btn_cancel");
}

void SimpleDialogView::OnExit(const std::shared_ptr<QvGame::BaseContext>& context) {
  BaseView::OnExit(context);
  DestroySelf();
}

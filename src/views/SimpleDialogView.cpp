#include "views/SimpleDialogView.h"

#include "core/ContextManager.h"
#include "core/contexts/SimpleDialogViewContext.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"

PEGDROP_REGISTER_COMPONENT(SimpleDialogView);

void SimpleDialogView::Fields(platform::FieldVisitor& v) {
  BaseView::Fields(v);
  v.Field("messageText", messageText);
}

void SimpleDialogView::Awake() { QvGame::QvGameFramework::openDialog = this; }

void SimpleDialogView::OnDestroy() {
  if (QvGame::QvGameFramework::openDialog.get() == this) QvGame::QvGameFramework::openDialog.Reset();
}

void SimpleDialogView::InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) {
  auto dialog = std::dynamic_pointer_cast<QvGame::SimpleDialogViewContext>(context);
  if (!dialog) {
    platform::Log::Error("SimpleDialogView opened without a SimpleDialogViewContext");
    return;
  }
  okBtn = FindButton("bg/Btn_ok");
  cancelBtn = FindButton("bg/Btn_cancel");
  if (messageText) messageText->text = dialog->message;
  if (okBtn)
    okBtn->onClick.AddListener([dialog] {
      if (dialog->okCallback) dialog->okCallback();
    });
  if (cancelBtn) cancelBtn->onClick.AddListener([] { QvGame::ContextManager::Instance().Pop(); });
}

void SimpleDialogView::OnExit(const std::shared_ptr<QvGame::BaseContext>& context) {
  BaseView::OnExit(context);
  DestroySelf();
}

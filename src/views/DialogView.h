#pragma once
// The question views (the exit question, the simple dialog) on the view base they fade or not
// with: a message and two buttons. OK runs the context's okCallback, cancel pops the view.
#include <functional>
#include <memory>
#include <utility>

#include "core/ContextManager.h"
#include "core/contexts/DialogContext.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

template <class Base>
class DialogView : public Base {
 public:
  platform::Ref<platform::Button> okBtn;
  platform::Ref<platform::Button> cancelBtn;
  platform::Ref<platform::Text> messageText;

  void Fields(platform::FieldVisitor& v) override {
    Base::Fields(v);
    v.Field("messageText", messageText);
  }

 protected:
  // Finds the buttons under the view's root and wires them; click (a sound), when given, runs
  // first on either button.
  void WireDialog(std::shared_ptr<QvGame::DialogContext> dialog, const char* okPath, const char* cancelPath,
                  std::function<void()> click = {}) {
    okBtn = this->FindButton(okPath);
    cancelBtn = this->FindButton(cancelPath);
    if (messageText) messageText->text = dialog->message;
    if (okBtn)
      okBtn->onClick.AddListener([click, dialog] {
        if (click) click();
        if (dialog->okCallback) dialog->okCallback();
      });
    if (cancelBtn)
      cancelBtn->onClick.AddListener([click] {
        if (click) click();
        QvGame::ContextManager::Instance().Pop();
      });
  }
};

#pragma once
// A plain question with OK and cancel; while it is open the back key closes it.
#include "core/BaseView.h"
#include "core/QvGameFramework.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class SimpleDialogView final : public QvGame::BaseView {
 public:
  // The open dialog, or null.
  static SimpleDialogView* Instance() {
    return static_cast<SimpleDialogView*>(QvGame::QvGameFramework::openDialog.get());
  }

  platform::Ref<platform::Button> okBtn;
  platform::Ref<platform::Button> cancelBtn;
  platform::Ref<platform::Text> messageText;

  void Awake() override;
  void OnDestroy() override;
  void InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void OnExit(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void Fields(platform::FieldVisitor& v) override;
};

#pragma once
// A plain question with OK and cancel; while it is open the back key closes it.
#include "core/BaseView.h"
#include "core/QvGameFramework.h"
#include "views/DialogView.h"

class SimpleDialogView final : public DialogView<QvGame::BaseView> {
 public:
  // The open dialog, or null.
  static SimpleDialogView* Instance() {
    return static_cast<SimpleDialogView*>(QvGame::QvGameFramework::openDialog.get());
  }

  void Awake() override;
  void OnDestroy() override;
  void InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void OnExit(const std::shared_ptr<QvGame::BaseContext>& context) override;
};

#pragma once
// Opens a plain question with two buttons.
#include "core/contexts/DialogContext.h"

namespace QvGame {

class SimpleDialogViewContext : public DialogContext {
 public:
  static constexpr const char* kPath = "View/SimpleDialogView";

  SimpleDialogViewContext(std::string message, std::function<void()> okCallback)
      : DialogContext(kPath, std::move(message), std::move(okCallback)) {}
};

}  // namespace QvGame

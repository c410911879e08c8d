#pragma once
// Opens the question whether to leave the game.
#include "core/contexts/DialogContext.h"

namespace QvGame {

class ExitViewContext : public DialogContext {
 public:
  static constexpr const char* kPath = "View/ExitView";

  ExitViewContext(std::string message, std::function<void()> okCallback)
      : DialogContext(kPath, std::move(message), std::move(okCallback)) {}
};

}  // namespace QvGame

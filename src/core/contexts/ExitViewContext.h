#pragma once
// Opens the question whether to leave the game.
#include <functional>
#include <string>
#include <utility>

#include "core/BaseContext.h"

namespace QvGame {

class ExitViewContext : public BaseContext {
 public:
  static constexpr const char* kPath = "View/ExitView";

  ExitViewContext(std::string message, std::function<void()> okCallback)
      : BaseContext(UIType(kPath, true)), message(std::move(message)), okCallback(std::move(okCallback)) {}

  std::string message;
  std::function<void()> okCallback;
};

}  // namespace QvGame

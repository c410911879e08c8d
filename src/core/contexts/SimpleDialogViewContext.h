#pragma once
// Opens a plain question with two buttons.
#include <functional>
#include <string>
#include <utility>

#include "core/BaseContext.h"

namespace QvGame {

class SimpleDialogViewContext : public BaseContext {
 public:
  static constexpr const char* kPath = "View/SimpleDialogView";

  SimpleDialogViewContext(std::string message, std::function<void()> okCallback)
      : BaseContext(UIType(kPath, true)), message(std::move(message)), okCallback(std::move(okCallback)) {}

  std::string message;
  std::function<void()> okCallback;
};

}  // namespace QvGame

#pragma once
// What a question view needs: the message to show and what its OK button does.
#include <functional>
#include <string>
#include <utility>

#include "core/BaseContext.h"

namespace QvGame {

class DialogContext : public BaseContext {
 public:
  DialogContext(const char* path, std::string message, std::function<void()> okCallback)
      : BaseContext(UIType(path, true)), message(std::move(message)), okCallback(std::move(okCallback)) {}

  std::string message;
  std::function<void()> okCallback;
};

}  // namespace QvGame

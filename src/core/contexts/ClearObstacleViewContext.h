#pragma once
// Opens the offer to clear the board.
#include <functional>
#include <utility>

#include "core/BaseContext.h"

namespace QvGame {

class ClearObstacleViewContext : public BaseContext {
 public:
  static constexpr const char* kPath = "View/ClearObstacleView";

  explicit ClearObstacleViewContext(std::function<void()> finishCallBack)
      : BaseContext(UIType(kPath, true)), finishCallBack(std::move(finishCallBack)) {}

  std::function<void()> finishCallBack;
};

}  // namespace QvGame

#pragma once
// Opens the puzzle lottery.
#include "core/BaseContext.h"

namespace QvGame {

class LotteryViewContext : public BaseContext {
 public:
  static constexpr const char* kPath = "View/LotteryView";

  LotteryViewContext() : BaseContext(UIType(kPath, true)) {}
};

}  // namespace QvGame

#pragma once
// Opens the ball shop.
#include "core/BaseContext.h"

namespace QvGame {

class GetBallViewContext : public BaseContext {
 public:
  static constexpr const char* kPath = "View/GetBallView";

  GetBallViewContext() : BaseContext(UIType(kPath, true)) {}
};

}  // namespace QvGame

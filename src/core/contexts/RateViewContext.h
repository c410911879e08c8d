#pragma once
// Opens the rating stars.
#include "core/BaseContext.h"

namespace QvGame {

class RateViewContext : public BaseContext {
 public:
  static constexpr const char* kPath = "View/RateView";

  RateViewContext() : BaseContext(UIType(kPath, true)) {}
};

}  // namespace QvGame

#pragma once
// Opens the egg-smash game.
#include "core/BaseContext.h"

namespace QvGame {

class ThrowingEggViewContext : public BaseContext {
 public:
  static constexpr const char* kPath = "View/ThrowingEggView";

  ThrowingEggViewContext() : BaseContext(UIType(kPath, true)) {}
};

}  // namespace QvGame

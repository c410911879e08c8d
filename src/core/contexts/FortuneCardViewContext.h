#pragma once
// Opens the fortune-card game.
#include "core/BaseContext.h"

namespace QvGame {

class FortuneCardViewContext : public BaseContext {
 public:
  static constexpr const char* kPath = "View/FortuneCardView";

  FortuneCardViewContext() : BaseContext(UIType(kPath, true)) {}
};

}  // namespace QvGame

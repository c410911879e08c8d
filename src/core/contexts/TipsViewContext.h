#pragma once
// Opens the game's tips.
#include "core/BaseContext.h"

namespace QvGame {

class TipsViewContext : public BaseContext {
 public:
  static constexpr const char* kPath = "View/TipsView";

  TipsViewContext() : BaseContext(UIType(kPath, true)) {}
};

}  // namespace QvGame

#pragma once
// Opens the fruit reward.
#include "core/BaseContext.h"

namespace QvGame {

class GetFruitViewContext : public BaseContext {
 public:
  static constexpr const char* kPath = "View/GetFruitView";

  GetFruitViewContext() : BaseContext(UIType(kPath, true)) {}
};

}  // namespace QvGame

#pragma once
// Opens the announcement of a wheel prize.
#include "core/BaseContext.h"

namespace QvGame {

class WinViewContext : public BaseContext {
 public:
  static constexpr const char* kPath = "View/WinView";

  WinViewContext(int type, int count)
      : BaseContext(UIType(kPath, true)), type(type), count(count) {}

  int type;
  int count;
};

}  // namespace QvGame

#pragma once
// Opens the cash-out instructions.
#include "core/BaseContext.h"

namespace QvGame {

class InstructionViewContext : public BaseContext {
 public:
  static constexpr const char* kPath = "View/InstructionView";

  InstructionViewContext() : BaseContext(UIType(kPath, true)) {}
};

}  // namespace QvGame

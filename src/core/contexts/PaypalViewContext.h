#pragma once
// Opens the cash-out page.
#include "core/BaseContext.h"

namespace QvGame {

class PaypalViewContext : public BaseContext {
 public:
  static constexpr const char* kPath = "View/PaypalView";

  PaypalViewContext() : BaseContext(UIType(kPath, true)) {}
};

}  // namespace QvGame

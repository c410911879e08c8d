/*
 * Hands the close callback to BaseContext rather than keeping a member for it; each context gets
 * its own view key.
 */
#pragma once
// Opens the cash-out guide.
#include <functional>
#include <utility>

#include "core/BaseContext.h"

namespace QvGame {

class CashGuideViewContext : public BaseContext {
 public:
  static constexpr const char* kPath = "View/CashGuideView";

  explicit CashGuideViewContext(std::function<void()> closeCallback)
      : BaseContext(UIType(kPath, true), std::move(closeCallback)) {}
};

}  // namespace QvGame

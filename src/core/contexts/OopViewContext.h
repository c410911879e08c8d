/*
 * Moves in a callback that takes a bool and keeps it as a public member, under a view key of its
 * own.
 */
#pragma once
// Opens the offer to spin again.
#include <functional>
#include <utility>

#include "core/BaseContext.h"

namespace QvGame {

class OopViewContext : public BaseContext {
 public:
  static constexpr const char* kPath = "View/OopView";

  explicit OopViewContext(std::function<void(bool)> finishCallBack)
      : BaseContext(UIType(kPath, true)), finishCallBack(std::move(finishCallBack)) {}

  std::function<void(bool)> finishCallBack;
};

}  // namespace QvGame

/*
 * Stores hours, minutes and ball count as given, with no range check or carry from minutes to
 * hours, beside a callback that takes a bool. Each context has its own view key.
 */
#pragma once
// Opens the balls gathered while the game was closed.
#include <functional>
#include <utility>

#include "core/BaseContext.h"

namespace QvGame {

class FreeLineBallViewContext : public BaseContext {
 public:
  static constexpr const char* kPath = "View/FreeLineBallView";

  FreeLineBallViewContext(int hours, int min, int ballCount, std::function<void(bool)> finishCallBack)
      : BaseContext(UIType(kPath, true)), hours(hours), min(min), ballCount(ballCount), finishCallBack(std::move(finishCallBack)) {}

  int hours;
  int min;
  int ballCount;
  std::function<void(bool)> finishCallBack;
};

}  // namespace QvGame

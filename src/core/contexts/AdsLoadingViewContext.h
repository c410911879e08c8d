/*
 * Gives the wait view a key of its own for each context and holds the callback as a public member;
 * nothing here calls it.
 */
#pragma once
// Opens the wait for an advert.
#include <functional>
#include <utility>

#include "core/BaseContext.h"

namespace QvGame {

class AdsLoadingViewContext : public BaseContext {
 public:
  static constexpr const char* kPath = "View/AdsLoadingView";

  explicit AdsLoadingViewContext(std::function<void()> waitFinishCallback)
      : BaseContext(UIType(kPath, true)), waitFinishCallback(std::move(waitFinishCallback)) {}

  std::function<void()> waitFinishCallback;
};

}  // namespace QvGame

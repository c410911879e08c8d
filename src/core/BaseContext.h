#pragma once
// What a caller pushes on the view stack: which view, and the data and actions the view needs.
#include <functional>
#include <utility>

#include "core/UIType.h"

namespace QvGame {

class BaseContext {
 public:
  BaseContext(UIType viewType, std::function<void()> closeCallback = {})
      : closeCallback(std::move(closeCallback)), viewType_(std::move(viewType)) {}
  virtual ~BaseContext() = default;

  const UIType& ViewType() const { return viewType_; }

  // Runs when the view starts to close, before its closing animation.
  std::function<void()> closeCallback;

 private:
  UIType viewType_;
};

}  // namespace QvGame

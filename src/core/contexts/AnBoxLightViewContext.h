#pragma once
// Opens the offer to light a box.
#include <functional>
#include <utility>

#include "core/BaseContext.h"

namespace QvGame {

class AnBoxLightViewContext : public BaseContext {
 public:
  static constexpr const char* kPath = "View/AnBoxLightView";

  explicit AnBoxLightViewContext(std::function<void()> finishCallBack)
      : BaseContext(UIType(kPath, true)), finishCallBack(std::move(finishCallBack)) {}

  std::function<void()> finishCallBack;
};

}  // namespace QvGame

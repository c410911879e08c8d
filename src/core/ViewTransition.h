#pragma once
// Pop-in and pop-out scale animations for any view, in real time.
#include <functional>

#include "platform/engine/Transform.h"

namespace QvGame {

class ViewTransition {
 public:
  // Sets the scale to popScale on all axes, then grows it to addScale with an out-back curve.
  static void PopIn(platform::Transform& view, float popTime, float popScale, std::function<void()> callback,
                    float addScale = 1.0f);
  // Shrinks (or grows) the scale to popScale with an in-back curve.
  static void PopOut(platform::Transform& view, float popTime, float popScale, std::function<void()> callback);
};

}  // namespace QvGame

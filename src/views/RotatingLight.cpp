/*
 * Builds one endless tween around the z axis.
 */
#include "views/RotatingLight.h"

#include "core/ReducedMotion.h"
#include "platform/tween/Tween.h"

namespace RotatingLight {

void Start(platform::Transform* light, float turnSeconds) {
  if (!light || QvGame::MotionReduced()) return;
  // FastBeyond360 matters: 360 degrees is the same direction as 0, so a shortest-path rotation
  // would not move.
  platform::Tween::LocalRotate(*light, {0.0f, 0.0f, 360.0f}, turnSeconds, platform::RotateMode::FastBeyond360)
      .SetEase(platform::Ease::Linear)
      .SetLoops(-1, platform::LoopType::Restart)
      .SetUpdate(true);
}

}  // namespace RotatingLight

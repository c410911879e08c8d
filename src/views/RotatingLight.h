#pragma once
// The light that turns without end behind a reward picture, on real time so that it keeps turning
// while the board stands still.
#include "platform/engine/Transform.h"

namespace RotatingLight {

// One full turn in turnSeconds, linear, repeated; nothing without a light.
void Start(platform::Transform* light, float turnSeconds);

}  // namespace RotatingLight

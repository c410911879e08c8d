#pragma once
// A picture that turns without end (the light behind a reward, the loading spinner), on real time
// so that it keeps turning while the board stands still.
#include "platform/engine/Transform.h"

namespace RotatingLight {

// One full turn in turnSeconds, linear, repeated; nothing without a light, and the light stands
// still while the player asked for less motion.
void Start(platform::Transform* light, float turnSeconds);

}  // namespace RotatingLight

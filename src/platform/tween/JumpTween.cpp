/*
 * Moves a transform along a straight line with the height of the hops added to y, starting from
 * where Begin finds it.
 */
#include "platform/tween/JumpTween.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/ValueTween.h"
#include "platform/engine/Transform.h"

namespace platform {

JumpTween::JumpTween(Transform& transform, glm::vec3 end, float power, int jumps)
    : transform_(&transform), end_(end), power_(power), jumps_(std::max(1, jumps)) {
  targets.emplace_back(&transform);
  ease = Ease::Linear;  // the hops are the shape
}

void JumpTween::Begin() { start_ = transform_->position(); }

void JumpTween::Render(int64_t, float e) {
  glm::vec3 p = Lerp(start_, end_, e);
  float hops = std::clamp(e, 0.0f, 1.0f) * jumps_;
  float h = hops - std::floor(hops);
  // 4h(1 - h) peaks at 1 in mid-hop: with 3 jumps, e = 0.5 gives hops 1.5, h 0.5 and the full
  // power.
  p.y += power_ * 4 * h * (1 - h);
  transform_->set_position(p);
}

}  // namespace platform

/*
 * Swings a local position, rotation or scale by punch_ times Curve, measured from the value Begin
 * stored, so each frame is computed afresh and no error adds up.
 */
#include "platform/tween/PunchTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Transform.h"

namespace platform {

PunchTween::PunchTween(Transform& transform, Channel channel, glm::vec3 punch, int vibrato, float elasticity)
    : transform_(&transform), channel_(channel), punch_(punch), vibrato_(std::max(0, vibrato)),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {
  targets.emplace_back(&transform);
  ease = Ease::Linear;  // the curve is the shape
}

float PunchTween::Curve(float t, int vibrato, float elasticity) {
  // The ends are returned as exactly 0, since sin(pi) in floats is not quite 0.
  if (t <= 0 || t >= 1) return 0;
  const float pi = std::numbers::pi_v<float>;
  if (vibrato <= 0) return std::sin(pi * t);
  float wave = std::sin(pi * (vibrato + 1) * t);
  if (wave < 0) wave *= elasticity;
  // With vibrato 3 and elasticity 0.5, t = 0.125 gives 0.875, and t = 0.375 gives 0.5 * 0.625 on
  // the other side, -0.3125.
  return (1 - t) * wave;
}

void PunchTween::Begin() {
  switch (channel_) {
    case Channel::Position: startVector_ = transform_->localPosition(); break;
    case Channel::Rotation: startRotation_ = transform_->localRotation(); break;
    case Channel::Scale: startVector_ = transform_->localScale(); break;
  }
}

void PunchTween::Render(int64_t, float e) {
  glm::vec3 offset = punch_ * Curve(e, vibrato_, elasticity_);
  switch (channel_) {
    case Channel::Position: transform_->set_localPosition(startVector_ + offset); break;
    // The start rotation times the identity at the end, so the start comes back bit for bit.
    case Channel::Rotation: transform_->set_localRotation(startRotation_ * glm::quat(glm::radians(offset))); break;
    case Channel::Scale: transform_->set_localScale(startVector_ + offset); break;
  }
}

}  // namespace platform

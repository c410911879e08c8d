#pragma once
// A swing away from the start and back: the value oscillates around its start with a shrinking
// amplitude and ends exactly where it began.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/tween/TweenCore.h"

namespace platform {

class Transform;

class PunchTween final : public TweenCore {
 public:
  enum class Channel { Position, Rotation, Scale };

  // vibrato: swings in the duration (0: one swing out and back); elasticity in [0, 1]: how far the
  // swings go past the start, on the other side.
  PunchTween(Transform& transform, Channel channel, glm::vec3 punch, int vibrato, float elasticity);

  // Offset from the start, as a fraction of the punch, at progress t.
  static float Curve(float t, int vibrato, float elasticity);

 protected:
  void Begin() override;
  void Render(int64_t, float e) override;

 private:
  Transform* transform_;
  Channel channel_;
  glm::vec3 punch_;
  int vibrato_;
  float elasticity_;
  glm::vec3 startVector_{0.0f};
  glm::quat startRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace platform

#pragma once
// A move to a world position in hops: the straight line plus a parabola of the jump height per hop.
#include <glm/glm.hpp>

#include "platform/tween/TweenCore.h"

namespace platform {

class Transform;

class JumpTween final : public TweenCore {
 public:
  JumpTween(Transform& transform, glm::vec3 end, float power, int jumps);

 protected:
  void Begin() override;
  void Render(int64_t, float e) override;

 private:
  Transform* transform_;
  glm::vec3 end_;
  float power_;
  int jumps_;
  glm::vec3 start_{0.0f};
};

}  // namespace platform

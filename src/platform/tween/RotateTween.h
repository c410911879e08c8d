#pragma once
// Euler angles in degrees: the short way round, or as given (beyond 360 degrees).
#include <glm/glm.hpp>

#include "platform/tween/ValueTween.h"

namespace platform {

enum class RotateMode {
  Fast,           // each axis takes the shorter way, never more than 180 degrees
  FastBeyond360,  // the angles as given, so (0, 0, 720) turns twice
};

class RotateTween final : public ValueTween<glm::vec3> {
 public:
  RotateTween(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 to, RotateMode mode)
      : ValueTween(std::move(getter), std::move(setter), to), mode_(mode) {}

 protected:
  void ChooseEnd(const glm::vec3& from, glm::vec3& end) override {
    if (mode_ == RotateMode::FastBeyond360 || relative) return;
    for (int axis = 0; axis < 3; ++axis) {
      float delta = std::remainder(end[axis] - from[axis], 360.0f);
      end[axis] = from[axis] + delta;
    }
  }

 private:
  RotateMode mode_;
};

}  // namespace platform

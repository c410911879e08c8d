#pragma once
// A move along a Catmull-Rom curve through waypoints, at constant speed along the curve.
#include <glm/glm.hpp>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace platform {

class Transform;

class PathTween final : public TweenCore {
 public:
  // The curve starts where the transform is when the tween starts; a first waypoint equal to that
  // point is the start itself. resolution: samples per section for measuring the length.
  PathTween(Transform& transform, std::vector<glm::vec3> waypoints, bool local, int resolution);

  // The point at fraction u in [0, 1] of the curve's length.
  glm::vec3 PointAt(float u) const;

 protected:
  void Begin() override;
  void Render(int64_t, float e) override;

 private:
  glm::vec3 SectionPoint(size_t section, float s) const;

  Transform* transform_;
  std::vector<glm::vec3> waypoints_;
  bool local_;
  int resolution_;
  std::vector<glm::vec3> points_;  // start and waypoints
  std::vector<float> lengths_;     // cumulative length at the end of each sample
};

}  // namespace platform

#pragma once
// Base of the colliders whose shape is a list of points in the object's local plane (offset
// added): the edge and the polygon collider.
#include <vector>

#include "platform/physics/Collider2D.h"

namespace platform {

class PointsCollider2D : public Collider2D {
 public:
  const std::vector<glm::vec2>& points() const { return points_; }
  void set_points(std::vector<glm::vec2> value);

  void Fields(FieldVisitor& v) override;

 protected:
  std::vector<glm::vec2> points_;
};

}  // namespace platform

/*
 * Holds the shared point list; replacing it marks the shape dirty, so derived colliders' shapes
 * follow the new points.
 */
#include "platform/physics/PointsCollider2D.h"

#include "platform/engine/FieldVisitor.h"

namespace platform {

void PointsCollider2D::set_points(std::vector<glm::vec2> value) {
  points_ = std::move(value);
  MarkShapeDirty();
}

void PointsCollider2D::Fields(FieldVisitor& v) {
  Collider2D::Fields(v);
  v.Field("points", points_);
}

}  // namespace platform

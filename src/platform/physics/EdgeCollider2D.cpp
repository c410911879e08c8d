/*
 * Turns the point list into a chain of Box2D edge shapes in the body's frame, handing each to
 * AddShape.
 */
#include "platform/physics/EdgeCollider2D.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace platform {

PEGDROP_REGISTER_COMPONENT(EdgeCollider2D);

void EdgeCollider2D::CreateShapes(const glm::mat3& toBody) {
  if (points_.size() < 2) {
    Log::Warning("EdgeCollider2D on \"{}\": needs at least 2 points, has {}; the collider is left out", ObjectPath(),
                 points_.size());
    return;
  }
  // One two-sided segment per pair of neighbours; segments too short for Box2D are skipped.
  glm::vec2 from = glm::vec2(toBody * glm::vec3(points_[0], 1.0f));
  for (size_t i = 1; i < points_.size(); ++i) {
    glm::vec2 to = glm::vec2(toBody * glm::vec3(points_[i], 1.0f));
    // The start stays put on a skip, so short steps add up without leaving a gap: x = 0, 0.003,
    // 0.006 with a slop of 0.005 gives one segment from 0 to 0.006.
    if (glm::distance(from, to) <= b2_linearSlop) continue;
    b2EdgeShape edge;
    edge.SetTwoSided(ToB2(from), ToB2(to));
    AddShape(edge);
    from = to;
  }
}

}  // namespace platform

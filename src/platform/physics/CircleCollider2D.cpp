/*
 * Turns a radius and the matrix handed over by Collider2D into one Box2D circle, rebuilt at the
 * next sync after a change.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"

namespace platform {

PEGDROP_REGISTER_COMPONENT(CircleCollider2D);

void CircleCollider2D::set_radius(float value) {
  radius_ = value;
  MarkShapeDirty();
}

void CircleCollider2D::Fields(FieldVisitor& v) {
  Collider2D::Fields(v);
  v.Field("radius", radius_);
}

void CircleCollider2D::CreateShapes(const glm::mat3& toBody) {
  if (!(radius_ > 0.0f)) {
    Log::Warning("CircleCollider2D on \"{}\": radius {} is not positive; the collider is left out", ObjectPath(),
                 radius_);
    return;
  }
  // The lengths of the first two columns are the axis scales, whatever the rotation: scales 2 and
  // 3 turn radius 0.5 into 1.5.
  float scale = std::max(glm::length(glm::vec2(toBody[0])), glm::length(glm::vec2(toBody[1])));
  // Shrunk to nothing (an object scaled to zero while it pops in): nothing to collide with.
  if (!(radius_ * scale > b2_linearSlop)) return;
  b2CircleShape circle;
  // The third column is where the offset centre lands in the body's frame.
  circle.m_p = ToB2(glm::vec2(toBody[2]));
  circle.m_radius = radius_ * scale;
  AddShape(circle);
}

}  // namespace platform

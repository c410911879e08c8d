/*
 * Turns a size and the matrix handed over by Collider2D into one four-cornered Box2D polygon. A
 * new size only marks the shape dirty; the fixture is rebuilt at the base class's next sync.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/physics/PolygonGeometry.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"

namespace platform {

PEGDROP_REGISTER_COMPONENT(BoxCollider2D);

void BoxCollider2D::set_size(glm::vec2 value) {
  size_ = value;
  MarkShapeDirty();
}

void BoxCollider2D::Fields(FieldVisitor& v) {
  Collider2D::Fields(v);
  v.Field("size", size_);
}

void BoxCollider2D::CreateShapes(const glm::mat3& toBody) {
  // The negated test also catches NaN.
  if (!(size_.x > 0.0f && size_.y > 0.0f)) {
    Log::Warning("BoxCollider2D on \"{}\": size ({}, {}) is not positive; the collider is left out", ObjectPath(),
                 size_.x, size_.y);
    return;
  }
  // Each corner is mapped on its own, so rotation and uneven scale end up in the points. Size (2,
  // 1) gives half extents (1, 0.5).
  glm::vec2 h = size_ * 0.5f;
  std::vector<glm::vec2> corners;
  for (glm::vec2 corner : {glm::vec2(-h.x, -h.y), glm::vec2(h.x, -h.y), glm::vec2(h.x, h.y), glm::vec2(-h.x, h.y)})
    corners.push_back(glm::vec2(toBody * glm::vec3(corner, 1.0f)));
  // Scaled flat: nothing to collide with.
  if (!PolygonGeometry::FitsBox2D(corners)) return;
  b2Vec2 points[4];
  for (int i = 0; i < 4; ++i) points[i] = ToB2(corners[static_cast<size_t>(i)]);
  b2PolygonShape box;
  box.Set(points, 4);
  AddShape(box);
}

}  // namespace platform

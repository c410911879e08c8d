/*
 * Builds a solid collider from an outline: the corners are moved into the body's frame, then added
 * as one convex polygon if possible, otherwise as triangles. PolygonGeometry decides which and
 * filters out pieces Box2D cannot take.
 */
#include "platform/physics/PolygonCollider2D.h"

#include <cmath>
#include <functional>

#include "platform/physics/PolygonGeometry.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace platform {

PEGDROP_REGISTER_COMPONENT(PolygonCollider2D);

namespace {

void AddPolygon(const std::vector<glm::vec2>& corners, const std::function<void(const b2Shape&)>& add) {
  // Skipped without a warning: a sliver from the triangulation may be dropped while its neighbours
  // still form the collider.
  if (!PolygonGeometry::FitsBox2D(corners)) return;
  std::vector<b2Vec2> points;
  for (glm::vec2 p : corners) points.push_back(ToB2(p));
  b2PolygonShape polygon;
  polygon.Set(points.data(), static_cast<int32>(points.size()));
  add(polygon);
}

}  // namespace

void PolygonCollider2D::CreateShapes(const glm::mat3& toBody) {
  if (points_.size() < 3 || std::abs(PolygonGeometry::SignedArea(points_)) <= 0.0f) {
    Log::Warning("PolygonCollider2D on \"{}\": {} points enclose no area; the collider is left out", ObjectPath(),
                 points_.size());
    return;
  }
  // Size and convexity are judged after the mapping, because Box2D's tolerances apply to the
  // scaled corners in the body's frame.
  std::vector<glm::vec2> corners;
  for (glm::vec2 p : points_) corners.push_back(glm::vec2(toBody * glm::vec3(p, 1.0f)));
  auto add = [this](const b2Shape& shape) { AddShape(shape); };
  if (corners.size() <= static_cast<size_t>(b2_maxPolygonVertices) && PolygonGeometry::IsConvex(corners)) {
    AddPolygon(corners, add);
    return;
  }
  // Reached by concave outlines and by convex ones with more corners than Box2D allows.
  auto triangles = PolygonGeometry::Triangulate(corners);
  if (triangles.empty()) {
    Log::Warning("PolygonCollider2D on \"{}\": the outline crosses itself; the collider is left out", ObjectPath());
    return;
  }
  for (auto& triangle : triangles) AddPolygon(triangle, add);
}

}  // namespace platform

/*
 * Measures, checks and splits polygons, all resting on the sign of a cross product: positive means
 * a left turn. Triangulate first makes the outline counter-clockwise, which its ear test and
 * InTriangle both depend on. Its triangles may still be too thin for Box2D, so callers pass them
 * through FitsBox2D.
 */
#include "platform/physics/PolygonGeometry.h"

#include <algorithm>
#include <cmath>

namespace platform::PolygonGeometry {
namespace {

float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Needs a, b, c counter-clockwise; a point on an edge or corner counts as inside.
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

}  // namespace

// Shoelace sum: the unit square from (0,0) counter-clockwise adds 0 + 1 + 1 + 0 = 2, so its area
// is 1. An empty list gives 0.
float SignedArea(const std::vector<glm::vec2>& points) {
  float twice = 0.0f;
  for (size_t i = 0, n = points.size(); i < n; ++i) {
    glm::vec2 a = points[i], b = points[(i + 1) % n];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice * 0.5f;
}

bool IsConvex(const std::vector<glm::vec2>& points) {
  size_t n = points.size();
  if (n < 3) return false;
  float sign = 0.0f;
  for (size_t i = 0; i < n; ++i) {
    float turn = Cross(points[i], points[(i + 1) % n], points[(i + 2) % n]);
    // Straight corners have no say in the direction; if all are straight, sign stays 0 and the
    // result is false.
    if (turn == 0.0f) continue;
    if (sign != 0.0f && (turn > 0.0f) != (sign > 0.0f)) return false;
    sign = turn;
  }
  return sign != 0.0f;
}

bool FitsBox2D(const std::vector<glm::vec2>& points) {
  if (points.size() < 3 || points.size() > static_cast<size_t>(b2_maxPolygonVertices)) return false;
  // Box2D welds corners closer than half its slop and needs area left over.
  constexpr float weld = 0.5f * b2_linearSlop;
  for (size_t i = 0; i < points.size(); ++i)
    for (size_t j = i + 1; j < points.size(); ++j)
      if (glm::distance(points[i], points[j]) < weld) return false;
  return std::abs(SignedArea(points)) > b2_linearSlop * b2_linearSlop;
}

std::vector<std::vector<glm::vec2>> Triangulate(std::vector<glm::vec2> points) {
  std::vector<std::vector<glm::vec2>> triangles;
  if (points.size() < 3) return triangles;
  if (SignedArea(points) < 0.0f) std::reverse(points.begin(), points.end());
  // Each pass removes one corner and then starts over, since n and the indices are stale after an
  // erase. This also bounds the loop.
  while (points.size() > 3) {
    size_t n = points.size();
    bool clipped = false;
    for (size_t i = 0; i < n && !clipped; ++i) {
      glm::vec2 a = points[(i + n - 1) % n], b = points[i], c = points[(i + 1) % n];
      float turn = Cross(a, b, c);
      if (turn == 0.0f) {  // a corner on a straight edge adds nothing
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
        clipped = true;
        continue;
      }
      if (turn < 0.0f) continue;  // reflex corner: not an ear
      bool empty = true;
      for (size_t j = 0; j < n && empty; ++j) {
        // The ear's own corners lie on its boundary, so InTriangle would count them as inside and
        // no ear would ever be found.
        if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
        if (InTriangle(points[j], a, b, c)) empty = false;
      }
      if (!empty) continue;
      triangles.push_back({a, b, c});
      points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    if (!clipped) return {};  // no ear: the outline crosses itself
  }
  triangles.push_back(points);
  return triangles;
}

}  // namespace platform::PolygonGeometry

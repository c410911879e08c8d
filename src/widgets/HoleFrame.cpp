/*
 * Builds the mesh of a rectangle with a hole from untextured triangles, and tests screen points
 * against a rect. Draw first limits the hole to the outer rectangle, then lays the frame around
 * it, and last fills in the hole's corners if they are to be rounded.
 */
#include "widgets/HoleFrame.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransformUtility.h"

namespace HoleFrame {

void Draw(platform::GraphicDrawer& drawer, const platform::Rect& outer, glm::vec2 holeMin, glm::vec2 holeMax,
          glm::vec4 color, float cornerRadius) {
  // Only the part of the hole inside the frame is open; a hole beyond it would fold the mesh.
  holeMin = glm::clamp(holeMin, outer.min(), outer.max());
  // The lower bound is holeMin, so the maximum cannot fall below the minimum. A hole from 12 to 15
  // in a frame from 0 to 10 collapses to an empty one at 10.
  holeMax = glm::clamp(holeMax, holeMin, outer.max());
  const glm::vec2 v[8] = {
      outer.min(), {outer.x, outer.y + outer.height}, outer.max(), {outer.x + outer.width, outer.y},
      holeMin,     {holeMin.x, holeMax.y},            holeMax,     {holeMax.x, holeMin.y},
  };
  // Two triangles per side, in the order left, top, right, bottom. They meet only at edges, so a
  // translucent colour is not blended twice.
  static constexpr int kTriangles[8][3] = {{4, 0, 1}, {4, 1, 5}, {5, 1, 2}, {5, 2, 6},
                                           {6, 2, 3}, {6, 3, 7}, {7, 3, 0}, {7, 0, 4}};
  const glm::vec2 uv[3] = {glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(0.0f)};
  for (auto& t : kTriangles) {
    const glm::vec2 p[3] = {v[t[0]], v[t[1]], v[t[2]]};
    drawer.Triangle(nullptr, p, uv, color);
  }
  // The radius is capped at half the shorter side, so neighbouring arcs cannot cross: a 40 by 20
  // hole with radius 15 gets 10. An empty hole gets 0 and needs no corners.
  const float r = std::min({cornerRadius, (holeMax.x - holeMin.x) / 2, (holeMax.y - holeMin.y) / 2});
  if (r <= 0) return;
  // Each corner of the hole is filled between its square tip and a quarter circle: a fan of
  // triangles from the tip.
  const struct {
    glm::vec2 tip, centre;
    // Each arc runs a quarter turn counterclockwise from here. The bottom left one starts at pi,
    // on the hole's left edge, and ends on its bottom edge.
    float fromAngle;
  } corners[] = {{holeMin, holeMin + glm::vec2(r, r), glm::pi<float>()},
                 {{holeMin.x, holeMax.y}, {holeMin.x + r, holeMax.y - r}, glm::half_pi<float>()},
                 {holeMax, holeMax - glm::vec2(r, r), 0.0f},
                 {{holeMax.x, holeMin.y}, {holeMax.x - r, holeMin.y + r}, -glm::half_pi<float>()}};
  constexpr int kSteps = 8;
  for (const auto& c : corners) {
    auto arc = [&](int i) {
      float a = c.fromAngle + glm::half_pi<float>() * static_cast<float>(i) / kSteps;
      return c.centre + r * glm::vec2(std::cos(a), std::sin(a));
    };
    // Neighbouring triangles share an arc point, so the fan has no gaps; each step turns 11.25
    // degrees.
    for (int i = 0; i < kSteps; ++i) {
      const glm::vec2 p[3] = {c.tip, arc(i), arc(i + 1)};
      drawer.Triangle(nullptr, p, uv, color);
    }
  }
}

bool Contains(const platform::Graphic& graphic, const platform::RectTransform& rect, glm::vec2 screenPoint) {
  platform::Canvas* canvas = graphic.canvas();
  // Without a canvas the test runs with a null camera.
  const platform::Camera* camera = canvas ? canvas->DrawCamera() : nullptr;
  return platform::RectTransformUtility::RectangleContainsScreenPoint(rect, screenPoint, camera);
}

}  // namespace HoleFrame

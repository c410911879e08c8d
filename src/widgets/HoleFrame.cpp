/*
 * Provides the masks' mesh and their hit test. Draw limits the hole to the frame and covers the
 * ring around it with two triangles per side, so a hole without area leaves the rectangle fully
 * covered. Contains uses the camera of the graphic's canvas.
 */
#include "widgets/HoleFrame.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransformUtility.h"

namespace HoleFrame {

void Draw(platform::GraphicDrawer& drawer, const platform::Rect& outer, glm::vec2 holeMin, glm::vec2 holeMax,
          glm::vec4 color) {
  // Only the part of the hole inside the frame is open; a hole beyond it would fold the mesh.
  holeMin = glm::clamp(holeMin, outer.min(), outer.max());
  // Using the clamped holeMin as lower bound keeps the corners in order. A hole from 120 to 150
  // beside a frame ending at 100 collapses to 100 on that axis.
  holeMax = glm::clamp(holeMax, holeMin, outer.max());
  const glm::vec2 v[8] = {
      outer.min(), {outer.x, outer.y + outer.height}, outer.max(), {outer.x + outer.width, outer.y},
      holeMin,     {holeMin.x, holeMax.y},            holeMax,     {holeMax.x, holeMin.y},
  };
  // The pairs cover the left, top, right and bottom sides in turn.
  static constexpr int kTriangles[8][3] = {{4, 0, 1}, {4, 1, 5}, {5, 1, 2}, {5, 2, 6},
                                           {6, 2, 3}, {6, 3, 7}, {7, 3, 0}, {7, 0, 4}};
  const glm::vec2 uv[3] = {glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(0.0f)};
  for (auto& t : kTriangles) {
    const glm::vec2 p[3] = {v[t[0]], v[t[1]], v[t[2]]};
    drawer.Triangle(nullptr, p, uv, color);
  }
}

bool Contains(const platform::Graphic& graphic, const platform::RectTransform& rect, glm::vec2 screenPoint) {
  platform::Canvas* canvas = graphic.canvas();
  const platform::Camera* camera = canvas ? canvas->DrawCamera() : nullptr;
  return platform::RectTransformUtility::RectangleContainsScreenPoint(rect, screenPoint, camera);
}

}  // namespace HoleFrame

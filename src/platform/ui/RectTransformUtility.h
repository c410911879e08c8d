#pragma once
// Conversions between screen pixels (origin bottom left) and interface rects. The camera is the
// one the rect's canvas is seen through; null for screen-space overlay canvases.
#include <glm/glm.hpp>

namespace platform {

class Camera;
class RectTransform;

struct RectTransformUtility {
  // The point of the rect's plane under a screen point, in the rect's local space.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint, const Camera* camera,
                                                 glm::vec2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint, const Camera* camera,
                                                 glm::vec3& worldPoint);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint, const Camera* camera);
  static glm::vec2 WorldToScreenPoint(const Camera* camera, const glm::vec3& world);
  // A screen point through the inverse of a local-to-screen map (its z = 0 plane); false when
  // the plane is seen edge on.
  static bool ScreenToLocal(const glm::mat4& localToScreen, glm::vec2 screenPoint, glm::vec2& localPoint);
};

}  // namespace platform

/*
 * Converts points between the screen and a rect's plane by inverting the local-to-screen matrix.
 * The rect functions build on ScreenToLocal, which reports failure when no inverse exists; callers
 * must check the result before using the output point.
 */
#include "platform/ui/RectTransformUtility.h"

#include "platform/engine/RectTransform.h"
#include "platform/render/Camera.h"

namespace platform {
bool RectTransformUtility::ScreenToLocal(const glm::mat4& m, glm::vec2 screenPoint, glm::vec2& localPoint) {
  // The plane z = 0 onto the screen as a 2D affine map: the cameras are orthographic.
  glm::mat3 plane(glm::vec3(m[0].x, m[0].y, 0.0f), glm::vec3(m[1].x, m[1].y, 0.0f), glm::vec3(m[3].x, m[3].y, 1.0f));
  // A determinant near zero means the plane collapses to a line or point on screen; localPoint is
  // then left untouched.
  if (std::abs(glm::determinant(plane)) < 1e-12f) return false;
  // With scale 2 and a shift of (10, 0), screen point (30, 40) becomes local (10, 20).
  localPoint = glm::vec2(glm::inverse(plane) * glm::vec3(screenPoint, 1.0f));
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                              const Camera* camera, glm::vec2& localPoint) {
  // Without a camera, world coordinates are taken as screen pixels.
  glm::mat4 m = (camera ? camera->worldToScreenMatrix() : glm::mat4(1.0f)) * rect.localToWorldMatrix();
  return ScreenToLocal(m, screenPoint, localPoint);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                              const Camera* camera, glm::vec3& worldPoint) {
  glm::vec2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  worldPoint = rect.TransformPoint(glm::vec3(local, 0.0f));
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint, const Camera* camera) {
  glm::vec2 local;
  // The order matters: local has no value until the conversion succeeds.
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

glm::vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const glm::vec3& world) {
  return camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(world);
}

}  // namespace platform

/*
 * Computes position and size from anchors each time they are asked for, instead of storing them. A
 * rectangle's size depends on its parent's, so rect() climbs the chain of parents until one is not
 * a RectTransform, which counts as size zero. The setters work backwards, changing
 * anchoredPosition and sizeDelta until the wanted result comes out.
 */
#include "platform/engine/RectTransform.h"

#include "platform/engine/FieldVisitor.h"

namespace platform {

glm::vec2 RectTransform::ParentSize() const {
  const RectTransform* parentRect = parent() ? parent()->AsRect() : nullptr;
  return parentRect ? parentRect->rect().size() : glm::vec2(0.0f);
}

glm::vec2 RectTransform::AnchorReference() const {
  const RectTransform* parentRect = parent() ? parent()->AsRect() : nullptr;
  if (!parentRect) return glm::vec2(0.0f);
  Rect r = parentRect->rect();
  // The pivot picks the point between the anchors: with anchors 0 and 1 and pivot 0.5 it is the
  // middle of the parent.
  glm::vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
  return r.min() + anchor * r.size();
}

glm::vec3 RectTransform::localPosition() const {
  glm::vec2 p = AnchorReference() + anchoredPosition;
  return {p.x, p.y, z_};
}

void RectTransform::set_localPosition(const glm::vec3& p) {
  anchoredPosition = glm::vec2(p) - AnchorReference();
  z_ = p.z;
}

Rect RectTransform::rect() const {
  // Stretched anchors add a share of the parent: width 1080, anchors 0 to 1 and sizeDelta -40 give
  // 1040.
  glm::vec2 size = sizeDelta + (anchorMax - anchorMin) * ParentSize();
  return Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// Moves the lower left corner while offsetMax stays put: the shrinking size and the shifted
// position cancel out there.
void RectTransform::set_offsetMin(glm::vec2 value) {
  glm::vec2 offset = value - offsetMin();
  sizeDelta -= offset;
  anchoredPosition += offset * (glm::vec2(1.0f) - pivot);
}

void RectTransform::set_offsetMax(glm::vec2 value) {
  glm::vec2 offset = value - offsetMax();
  sizeDelta += offset;
  anchoredPosition += offset * pivot;
}

// Axis 0 is x and 1 is y.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  glm::vec2 parentSize = ParentSize();
  sizeDelta[axis] = size - parentSize[axis] * (anchorMax[axis] - anchorMin[axis]);
}

void RectTransform::GetWorldCorners(glm::vec3 corners[4]) const {
  Rect r = rect();
  glm::mat4 m = localToWorldMatrix();
  glm::vec2 local[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
  for (int i = 0; i < 4; ++i) corners[i] = glm::vec3(m * glm::vec4(local[i], 0.0f, 1.0f));
}

void RectTransform::Fields(FieldVisitor& visitor) {
  RotationScaleFields(visitor);
  visitor.Field("z", z_);
  visitor.Field("anchorMin", anchorMin);
  visitor.Field("anchorMax", anchorMax);
  visitor.Field("pivot", pivot);
  visitor.Field("anchoredPosition", anchoredPosition);
  visitor.Field("sizeDelta", sizeDelta);
}

}  // namespace platform

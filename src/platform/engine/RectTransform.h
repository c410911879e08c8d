#pragma once
// A transform for interface elements: a rectangle placed by anchors in its parent's rectangle.
#include "platform/engine/Transform.h"

namespace platform {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 size() const { return {width, height}; }
  glm::vec2 center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(glm::vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

class RectTransform : public Transform {
 public:
  // The layout fields below are set directly, so the world values are not cached.
  RectTransform() : Transform(Untracked{}) {}

  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f, 100.0f};

  RectTransform* AsRect() override { return this; }
  const RectTransform* AsRect() const override { return this; }

  glm::vec3 localPosition() const override;
  void set_localPosition(const glm::vec3& p) override;

  // The rectangle in local space, pivot at the origin.
  Rect rect() const;
  glm::vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  glm::vec2 offsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot); }
  void set_offsetMin(glm::vec2 value);
  void set_offsetMax(glm::vec2 value);
  void SetSizeWithCurrentAnchors(int axis, float size);
  // The four world-space corners: bottom left, top left, top right, bottom right.
  void GetWorldCorners(glm::vec3 corners[4]) const;

  void Fields(FieldVisitor& visitor) override;

 private:
  glm::vec2 ParentSize() const;
  glm::vec2 AnchorReference() const;
  float z_ = 0;
};

}  // namespace platform

/*
 * Keeps a backdrop's hole in step with one child rect. SetTarget moves and sizes that child, and
 * both the drawing and the touch filter read it afresh through HoleOpen, so they agree on where
 * the hole is. An inactive or absent child means no hole.
 */
#include "widgets/CutoutMask.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "widgets/HoleFrame.h"

PEGDROP_REGISTER_COMPONENT(CutoutMask);

void CutoutMask::Awake() {
  if (!target)
    if (platform::Transform* child = transform().Find(kCutoutName)) target = child->gameObject().rectTransform();
  if (!target) platform::Log::Error("CutoutMask on \"{}\" has no \"{}\" child", gameObject().name(), kCutoutName);
  // True keeps the touch on the mask, false lets it through. HoleOpen comes first, so target is
  // not dereferenced when it is null.
  raycastFilter = [this](glm::vec2 screenPoint) { return !(HoleOpen() && HoleFrame::Contains(*this, *target, screenPoint)); };
}

bool CutoutMask::HoleOpen() const { return target && target->gameObject().activeInHierarchy(); }

void CutoutMask::SetActive(bool active) {
  if (!target) return;
  target->gameObject().SetActive(active);
  // The old size is dropped, so activating shows no hole until SetTarget gives it one.
  target->sizeDelta = glm::vec2(0.0f);
}

void CutoutMask::SetTarget(platform::RectTransform& rt) {
  if (!target) return;
  target->gameObject().SetActive(true);
  // The pivot is copied before the position, since the position places the pivot point.
  target->pivot = rt.pivot;
  target->sizeDelta = rt.rect().size();
  target->set_position(rt.position());
}

// Here x and y are the centre, not a corner: at unit scale, (3, 4) with size 2 by 1 spans x 2 to
// 4.
void CutoutMask::SetTarget(const platform::Rect& rect) {
  if (!target) return;
  target->gameObject().SetActive(true);
  target->pivot = {0.5f, 0.5f};  // a control's pivot may have been copied before
  target->sizeDelta = {rect.width, rect.height};
  target->set_position({rect.x, rect.y, 0});
}

void CutoutMask::Populate(platform::GraphicDrawer& drawer, glm::vec4 drawColor) {
  platform::Rect outer = rectTransform().rect();
  glm::vec2 lo(0.0f), hi(0.0f);
  if (HoleOpen()) {
    glm::vec3 corners[4];
    target->GetWorldCorners(corners);
    // Starts from a real corner; starting from zero would stretch the bounds to the origin. With
    // no open hole both stay zero, and the empty hole leaves the backdrop solid.
    lo = hi = glm::vec2(transform().InverseTransformPoint(corners[0]));
    for (auto& c : corners) {
      glm::vec2 local(transform().InverseTransformPoint(c));
      lo = glm::min(lo, local);
      hi = glm::max(hi, local);
    }
  }
  HoleFrame::Draw(drawer, outer, lo, hi, drawColor, cornerRadius);
}

void CutoutMask::Fields(platform::FieldVisitor& v) {
  Graphic::Fields(v);
  v.Field("target", target);
  v.Field("cornerRadius", cornerRadius);
}

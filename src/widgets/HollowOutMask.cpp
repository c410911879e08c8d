/*
 * Stores the target's bounds in the mask's own space, so that drawing just reads them. RefreshView
 * measures them on Awake, on SetTarget and in LateUpdate, while the touch filter tests the target
 * directly.
 */
#include "widgets/HollowOutMask.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "widgets/HoleFrame.h"

PEGDROP_REGISTER_COMPONENT(HollowOutMask);

void HollowOutMask::Awake() {
  _cacheTrans = gameObject().rectTransform();
  // Without a target this is true everywhere, so the whole mask takes touches.
  raycastFilter = [this](glm::vec2 screenPoint) { return !(_target && HoleFrame::Contains(*this, *_target, screenPoint)); };
  RefreshView();
}

void HollowOutMask::SetTarget(platform::RectTransform* target) {
  _target = target;
  _canRefresh = true;
  RefreshView();
}

void HollowOutMask::LateUpdate() {
  if (_canRefresh) RefreshView();
}

void HollowOutMask::RefreshView() {
  if (!_target || !_cacheTrans) {
    // Equal bounds close the hole; this also covers a SetTarget call made before Awake has cached
    // the transform.
    _targetMin = _targetMax = glm::vec2(0.0f);
    return;
  }
  glm::vec3 corners[4];
  _target->GetWorldCorners(corners);
  // Starting from a real corner keeps the mask's origin out of the bounds.
  glm::vec2 lo(_cacheTrans->InverseTransformPoint(corners[0])), hi = lo;
  for (auto& c : corners) {
    glm::vec2 local(_cacheTrans->InverseTransformPoint(c));
    lo = glm::min(lo, local);
    hi = glm::max(hi, local);
  }
  _targetMin = lo;
  _targetMax = hi;
}

void HollowOutMask::Populate(platform::GraphicDrawer& drawer, glm::vec4 drawColor) {
  HoleFrame::Draw(drawer, rectTransform().rect(), _targetMin, _targetMax, drawColor);
}

void HollowOutMask::Fields(platform::FieldVisitor& v) {
  Graphic::Fields(v);
  v.Field("_target", _target);
}

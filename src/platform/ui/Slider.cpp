/*
 * Holds a number within a range and converts between it, a 0..1 fraction and a pointer position. A
 * press or drag goes through SetFromPointer and set_normalizedValue to set_value, where the number
 * is clamped, the rects are moved and listeners are told. Fill and handle are placed only through
 * their anchors.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"

namespace platform {
PEGDROP_REGISTER_COMPONENT(Slider);

float Slider::Clamp(float value) const {
  // The bounds are sorted because std::clamp needs lo <= hi, so a range from 10 down to 0 works
  // too.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  value = std::clamp(value, lo, hi);
  return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = Clamp(value);
  UpdateVisuals();
}

void Slider::set_value(float value) {
  float before = value_;
  SetValueWithoutNotify(value);
  // Compared after clamping and rounding: with wholeNumbers, going from 3 to 3.4 stays 3 and
  // reports nothing.
  if (value_ != before) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  // An empty range gives 0 instead of dividing by zero. In a range from 10 down to 0, the value 8
  // gives -2 / -10 = 0.2.
  return maxValue == minValue ? 0.0f : std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::set_normalizedValue(float value) { set_value(minValue + (maxValue - minValue) * value); }

// Fields hands value_ to the visitor without Clamp, so it is brought into range and shown here,
// without notifying.
void Slider::Awake() { SetValueWithoutNotify(value_); }

void Slider::UpdateVisuals() {
  int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
  bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  float n = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    glm::vec2 lo(0.0f), hi(1.0f);
    // At n = 0.3 the fill spans 0..0.3 of the axis, or 0.7..1 when reversed; the other axis stays
    // fully stretched.
    if (reversed) lo[axis] = 1.0f - n;
    else hi[axis] = n;
    fill->anchorMin = lo;
    fill->anchorMax = hi;
  }
  if (RectTransform* handle = handleRect.get()) {
    glm::vec2 lo(0.0f), hi(1.0f);
    lo[axis] = hi[axis] = reversed ? 1.0f - n : n;
    handle->anchorMin = lo;
    handle->anchorMax = hi;
  }
}

void Slider::SetFromPointer(glm::vec2 screenPoint) {
  // The track is the fill's parent (or the handle's), else the slider itself.
  RectTransform* track = gameObject().rectTransform();
  if (RectTransform* inner = fillRect ? fillRect.get() : handleRect.get())
    if (auto* parent = dynamic_cast<RectTransform*>(inner->parent())) track = parent;
  if (!track) return;
  Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  glm::vec2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, screenPoint, canvas ? canvas->DrawCamera() : nullptr, local))
    return;
  Rect r = track->rect();
  int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
  float size = axis == 0 ? r.width : r.height;
  if (size <= 0) return;
  // Measured from the track's own minimum edge: with the edge at -100 and a width of 200, local 50
  // gives 150 / 200 = 0.75, or 0.25 when reversed. A pointer past an end holds that end.
  float n = std::clamp((local[axis] - r.min()[axis]) / size, 0.0f, 1.0f);
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1.0f - n;
  set_normalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
  // Checked on each drag event, since the control can stop being interactable while it is held.
  if (IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v.Field("fillRect", fillRect);
  v.Field("handleRect", handleRect);
  v.Field("direction", direction);
  v.Field("minValue", minValue);
  v.Field("maxValue", maxValue);
  v.Field("wholeNumbers", wholeNumbers);
  v.Field("value", value_);
}

}  // namespace platform

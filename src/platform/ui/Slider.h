#pragma once
// A value between minValue and maxValue shown by a fill rect (stretched from the start edge to
// the value) and a handle; pressing or dragging on it sets the value at the pointer.
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Slider final : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  void set_value(float value);
  void SetValueWithoutNotify(float value);
  // The value as 0..1 of the range.
  float normalizedValue() const;
  void set_normalizedValue(float value);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override {}
  void Awake() override;
  void Fields(FieldVisitor& visitor) override;

 private:
  float Clamp(float value) const;
  void UpdateVisuals();
  void SetFromPointer(glm::vec2 screenPoint);
  float value_ = 0.0f;
};

PEGDROP_ENUM_JSON(Slider::Direction, "LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom")

}  // namespace platform

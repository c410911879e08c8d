#pragma once
// Scrolls its content inside a viewport by dragging, horizontally and/or vertically, keeps
// sliding after release (inertia) and springs back past the edges (elastic) or stops at them
// (clamped). normalizedPosition is 0..1 per axis: (0, 0) shows the content's bottom left end.
// Time is real time, so scrolling works while the game is paused.
#include <glm/glm.hpp>

#include "platform/engine/EnumJson.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/UiEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/RectTransform.h"

namespace platform {

class ScrollRect final : public Behaviour,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // this object's rect when empty
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second
  UiEvent<glm::vec2> onValueChanged;
  glm::vec2 velocity{0.0f};

  glm::vec2 normalizedPosition() const;
  void set_normalizedPosition(glm::vec2 value);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void set_horizontalNormalizedPosition(float value) { SetNormalized(0, value); }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void set_verticalNormalizedPosition(float value) { SetNormalized(1, value); }
  void StopMovement() { velocity = glm::vec2(0.0f); }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void LateUpdate() override;
  void Fields(FieldVisitor& visitor) override;

 private:
  struct Bounds {
    glm::vec2 min, max;
    glm::vec2 size() const { return max - min; }
  };
  RectTransform* View() const;
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;  // in the view's space; at least the view's size
  glm::vec2 Offset(glm::vec2 delta) const;
  bool PointerInView(glm::vec2 screenPoint, glm::vec2& local) const;
  void SetContentPosition(glm::vec2 position);
  void SetNormalized(int axis, float value);

  bool dragging_ = false;
  glm::vec2 pointerStart_{0.0f};
  glm::vec2 contentStart_{0.0f};
  glm::vec2 previousPosition_{0.0f};
  glm::vec2 lastReported_{-1.0f};
};

PEGDROP_ENUM_JSON(ScrollRect::MovementType, "Unrestricted", "Elastic", "Clamped")

}  // namespace platform

#pragma once
// Base of the controls: interactable (and allowed by the canvas groups above), and a look that
// follows the state: a colour tint on the target graphic (normal, pressed, disabled) or a smaller
// scale while pressed.
#include <glm/glm.hpp>

#include "platform/engine/EnumJson.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Graphic.h"

namespace platform {

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  enum class Transition { None, ColorTint, Scale };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  Ref<Graphic> targetGraphic;  // the graphic on the same object when empty
  glm::vec4 normalColor{1.0f};
  glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float pressedScale = 0.9f;

  bool IsInteractable() const;
  bool IsPressed() const { return pressed_; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void LateUpdate() override;
  void OnDisable() override;
  void Fields(FieldVisitor& visitor) override;

 protected:
  Graphic* graphic() const;

 private:
  void SetPressed(bool pressed);
  bool pressed_ = false;
  glm::vec3 releasedScale_{1.0f};
};

PEGDROP_ENUM_JSON(Selectable::Transition, "None", "ColorTint", "Scale")

}  // namespace platform

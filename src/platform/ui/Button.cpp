/*
 * Turns a pointer click into onClick while the button is active, enabled and interactable.
 */
#include "platform/ui/Button.h"

#include "platform/engine/ComponentRegistry.h"

namespace platform {
PEGDROP_REGISTER_COMPONENT(Button);

void Button::OnPointerClick(PointerEventData&) {
  if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace platform

/*
 * Keeps the state and the check graphic in step: Awake() and both setters end in Show(), and a
 * click goes through set_isOn(), which also tells the listeners.
 */
#include "platform/ui/Toggle.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"

namespace platform {
PEGDROP_REGISTER_COMPONENT(Toggle);

void Toggle::Awake() { Show(); }

void Toggle::Show() {
  if (graphic) graphic->set_enabled(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
  isOn_ = value;
  Show();
}

void Toggle::set_isOn(bool value) {
  // An unchanged value stops here, so a listener that sets the same value again starts no endless
  // round.
  if (isOn_ == value) return;
  SetIsOnWithoutNotify(value);
  onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (isActiveAndEnabled() && IsInteractable()) set_isOn(!isOn_);
}

void Toggle::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v.Field("graphic", graphic);
  v.Field("isOn", isOn_);
}

}  // namespace platform

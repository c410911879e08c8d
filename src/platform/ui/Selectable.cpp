/*
 * Tracks whether a control is held down and shows it as a scale or a tint. Presses, releases and
 * OnDisable go through SetPressed, which applies the scale at once. LateUpdate picks the tint from
 * the current state, so a change of interactability needs no event to show.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"

namespace platform {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(transform()); }

Graphic* Selectable::graphic() const { return targetGraphic ? targetGraphic.get() : GetComponent<Graphic>(); }

void Selectable::SetPressed(bool pressed) {
  // Only real changes pass: a repeated press would store the already shrunk scale as the released
  // one.
  if (pressed_ == pressed) return;
  pressed_ = pressed;
  if (transition != Transition::Scale) return;
  Transform& t = graphic() ? graphic()->transform() : transform();
  if (pressed) {
    releasedScale_ = t.localScale();
    t.set_localScale(releasedScale_ * pressedScale);
  } else {
    t.set_localScale(releasedScale_);
  }
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (IsInteractable()) SetPressed(true);
}

void Selectable::OnPointerUp(PointerEventData&) { SetPressed(false); }

void Selectable::LateUpdate() {
  if (transition != Transition::ColorTint) return;
  if (Graphic* g = graphic()) g->set_tint(!IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor);
}

// A control disabled while held is released here, so with Scale its old size comes back.
void Selectable::OnDisable() { SetPressed(false); }

void Selectable::Fields(FieldVisitor& v) {
  v.Field("interactable", interactable);
  v.Field("transition", transition);
  v.Field("targetGraphic", targetGraphic);
  v.Field("normalColor", normalColor);
  v.Field("pressedColor", pressedColor);
  v.Field("disabledColor", disabledColor);
  v.Field("pressedScale", pressedScale);
}

}  // namespace platform

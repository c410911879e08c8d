#pragma once
// An on/off control: a click flips isOn, shows or hides its check graphic and tells the
// listeners.
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Toggle final : public Selectable, public IPointerClickHandler {
 public:
  Ref<Graphic> graphic;  // shown while on
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void set_isOn(bool value);
  void SetIsOnWithoutNotify(bool value);

  void OnPointerClick(PointerEventData& eventData) override;
  void Awake() override;
  void Fields(FieldVisitor& visitor) override;

 private:
  void Show();
  bool isOn_ = true;
};

}  // namespace platform

#pragma once
// A control that runs its listeners when clicked (pressed and released over it) while
// interactable.
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Button final : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace platform

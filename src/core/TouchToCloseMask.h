#pragma once
// Put on a view's mask at run time: a tap on the backdrop closes the top view.
#include "platform/engine/Component.h"
#include "platform/ui/EventInterfaces.h"

namespace QvGame {

class TouchToCloseMask final : public platform::Behaviour, public platform::IPointerClickHandler {
 public:
  void OnPointerClick(platform::PointerEventData& eventData) override;
};

}  // namespace QvGame

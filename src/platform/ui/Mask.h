#pragma once
// Clips the children to this object's rect (its screen bounding box), for drawing and for
// pointer hits; showMaskGraphic false hides the graphic that defines the mask.
#include "platform/engine/Component.h"

namespace platform {

class Mask final : public Behaviour {
 public:
  bool showMaskGraphic = true;
  void Fields(FieldVisitor& visitor) override;
};

}  // namespace platform

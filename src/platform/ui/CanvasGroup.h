#pragma once
// Settings for a whole subtree: alpha multiplies every graphic below, interactable switches the
// controls below off, blocksRaycasts false lets pointers pass through everything below.
#include "platform/engine/Component.h"

namespace platform {

class CanvasGroup final : public Behaviour {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // Whether the groups at and above a transform allow interaction.
  static bool AllowsInteraction(const Transform& transform);

  void Fields(FieldVisitor& visitor) override;
};

}  // namespace platform

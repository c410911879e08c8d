/*
 * Decides whether a control may react by climbing from it through the active groups, and lists the
 * group's fields for the visitor.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"

namespace platform {
PEGDROP_REGISTER_COMPONENT(CanvasGroup);

bool CanvasGroup::AllowsInteraction(const Transform& transform) {
  for (const Transform* t = &transform; t; t = t->parent())
    for (auto& component : t->gameObject().components()) {
      auto* group = dynamic_cast<CanvasGroup*>(component.get());
      if (!group || !group->isActiveAndEnabled()) continue;
      // Tested before ignoreParentGroups, so a group that is not interactable blocks even when it
      // ignores its parents. With no group in the way the answer is true.
      if (!group->interactable) return false;
      if (group->ignoreParentGroups) return true;
    }
  return true;
}

void CanvasGroup::Fields(FieldVisitor& v) {
  v.Field("alpha", alpha);
  v.Field("interactable", interactable);
  v.Field("blocksRaycasts", blocksRaycasts);
  v.Field("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace platform

/*
 * Registers the outline component and exposes its settings; the drawing happens in
 * Graphic::Render.
 */
#include "platform/ui/Outline.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"

namespace platform {
PEGDROP_REGISTER_COMPONENT(Outline);

void Outline::Fields(FieldVisitor& v) {
  v.Field("effectColor", effectColor);
  v.Field("effectDistance", effectDistance);
}

}  // namespace platform

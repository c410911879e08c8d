/*
 * Registers the mask component and exposes its one setting, showMaskGraphic, to field visitors.
 */
#include "platform/ui/Mask.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"

namespace platform {
PEGDROP_REGISTER_COMPONENT(Mask);

void Mask::Fields(FieldVisitor& v) { v.Field("showMaskGraphic", showMaskGraphic); }

}  // namespace platform

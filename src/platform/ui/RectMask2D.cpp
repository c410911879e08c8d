/*
 * Registers the component, which has no fields of its own.
 */
#include "platform/ui/RectMask2D.h"

#include "platform/engine/ComponentRegistry.h"

namespace platform {
PEGDROP_REGISTER_COMPONENT(RectMask2D);
}  // namespace platform

/*
 * Registers the list item component, whose behaviour is defined inline in its class.
 */
#include "widgets/LoopScrollViewItem.h"

#include "platform/engine/ComponentRegistry.h"

PEGDROP_REGISTER_COMPONENT(LoopScrollViewItem);

/*
 * Registers the backdrop component and pops the shared context stack on each click.
 */
#include "core/TouchToCloseMask.h"

#include "core/ContextManager.h"
#include "platform/engine/ComponentRegistry.h"

namespace QvGame {

PEGDROP_REGISTER_COMPONENT(TouchToCloseMask);

void TouchToCloseMask::OnPointerClick(platform::PointerEventData&) { ContextManager::Instance().Pop(); }

}  // namespace QvGame

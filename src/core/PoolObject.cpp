/*
 * Registers the basic pool component and exposes its pool name; isPooled is not visited.
 */
#include "core/PoolObject.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"

namespace QvGame {

PEGDROP_REGISTER_COMPONENT(PoolObject);

void PoolObject::Fields(platform::FieldVisitor& v) { v.Field("poolName", poolName); }

}  // namespace QvGame

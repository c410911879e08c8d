/*
 * Gives the calls on a wheel cell a fallback that just logs the cell's name; the icon and amount
 * are ignored.
 */
#include "board/WheelControllerItem.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void WheelControllerItem::Init(platform::SpritePtr, float) {
  platform::Log::Info("WheelControllerItem.Init: the cell display {} has no look of its own", gameObject().name());
}

// The callback is not run here, so nothing may depend on it.
void WheelControllerItem::PlayParticle(std::function<void()>) {
  platform::Log::Info("WheelControllerItem.PlayParticle: the cell display {} has no effect of its own",
                      gameObject().name());
}

PEGDROP_REGISTER_COMPONENT(WheelControllerItem);

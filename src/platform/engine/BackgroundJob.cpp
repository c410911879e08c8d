/*
 * Recognises a manual clock by the dynamic type of the clock the engine runs on.
 */
#include "platform/engine/BackgroundJob.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"

namespace platform {

bool FramesWaitForBackgroundWork() { return dynamic_cast<const ManualClock*>(&Engine::Instance().clock()) != nullptr; }

}  // namespace platform

/*
 * Hands out the game service in force through BackendSlot, with the desktop backend as its default
 * type.
 */
#include "platform/sdk/GameService.h"

#include "platform/engine/BackendSlot.h"

namespace platform {

GameService& GameService::Instance() { return BackendSlot<GameService, DesktopGameService>::Get(); }

void GameService::SetBackend(GameService* backend) { BackendSlot<GameService, DesktopGameService>::Set(backend); }

}  // namespace platform

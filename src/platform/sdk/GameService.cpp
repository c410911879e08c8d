#include "platform/sdk/GameService.h"

namespace platform {
namespace {
GameService* installed = nullptr;
}

GameService& GameService::Instance() {
  static DesktopGameService desktop;
  return installed ? *installed : desktop;
}

void GameService::SetBackend(GameService* backend) { installed = backend; }

}  // namespace platform

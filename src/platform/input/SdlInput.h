#pragma once
// Input from the window: mouse, first touch, Escape or the back key, typed text; and the window's
// own events (quit, focus), which it passes on.
#include <SDL.h>

#include <functional>
#include <vector>

#include "platform/input/Input.h"

namespace platform {

class SdlInput final : public InputSource {
 public:
  void Poll() override;
  // Window events the renderer wants to see (resize and the like).
  std::vector<std::function<void(const SDL_Event&)>> listeners;
  // Maps window pixels to screen pixels (letterboxing); identity unless set.
  std::function<glm::vec2(int x, int y)> toScreen;
};

}  // namespace platform

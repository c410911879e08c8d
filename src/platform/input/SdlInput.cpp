/*
 * Drains the SDL event queue once per frame and translates what the game uses into Input and
 * Application calls. Each event, translated or not, then goes to the listeners.
 */
#include "platform/input/SdlInput.h"

#include "platform/engine/Application.h"

namespace platform {

void SdlInput::Poll() {
  Input::BeginFrame();
  auto screenPoint = [this](int x, int y) {
    // The mapping works from the top left, as SDL does, and the flip to a bottom-left origin comes
    // last: on a screen 1000 high, y 80 becomes 920.
    glm::vec2 p = toScreen ? toScreen(x, y) : glm::vec2(x, y);
    return glm::vec2(p.x, static_cast<float>(Screen::height) - p.y);
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        Application::Quit();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::SendFocus(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          Input::KeyUp(KeyCode::Space);  // its release goes to another window
          Application::SendFocus(false);
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        // SDL can also report touches as mouse events, marked with SDL_TOUCH_MOUSEID; those are
        // passed over here, as for release and motion below.
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          Input::PointerDown(screenPoint(e.button.x, e.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          Input::PointerUp(screenPoint(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) Input::PointerMove(screenPoint(e.motion.x, e.motion.y));
        break;
      case SDL_KEYDOWN:
        // Auto-repeat would set the down flag again while a key is merely held. The break leaves
        // only the switch, so listeners still get the repeat.
        if (e.key.repeat) break;
        switch (e.key.keysym.sym) {
          case SDLK_ESCAPE:
          case SDLK_AC_BACK: Input::KeyDown(KeyCode::Escape); break;
          case SDLK_RETURN:  // Alt+Enter is the window's full-screen switch
            if (!(e.key.keysym.mod & KMOD_ALT)) Input::KeyDown(KeyCode::Return);
            break;
          case SDLK_BACKSPACE: Input::KeyDown(KeyCode::Backspace); break;
          case SDLK_LEFT: Input::KeyDown(KeyCode::Left); break;
          case SDLK_RIGHT: Input::KeyDown(KeyCode::Right); break;
          case SDLK_SPACE: Input::KeyDown(KeyCode::Space); break;
          default: break;
        }
        break;
      case SDL_KEYUP:
        if (e.key.keysym.sym == SDLK_SPACE) Input::KeyUp(KeyCode::Space);
        break;
      case SDL_TEXTINPUT:
        // Several text events in one frame are joined in order.
        Input::Text(e.text.text);
        break;
      default:
        break;
    }
    // Runs after the translation, so a listener finds Input already up to date with this event.
    for (auto& listener : listeners) listener(e);
  }
}

}  // namespace platform

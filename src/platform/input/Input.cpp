/*
 * Keeps pointer and key state in statics shared by sources and readers: down, up and typed text
 * last until the next BeginFrame, held state until a release or Reset.
 */
#include "platform/input/Input.h"

namespace platform {

namespace {
// One bit per enumerator: Escape is 1, so its mask is 2.
unsigned Bit(KeyCode key) { return 1u << static_cast<unsigned>(key); }
}  // namespace

bool Input::GetKeyDown(KeyCode key) { return (keysDown_ & Bit(key)) != 0; }

bool Input::GetKey(KeyCode key) { return (keysHeld_ & Bit(key)) != 0; }

void Input::BeginFrame() {
  down_ = false;
  up_ = false;
  keysDown_ = 0;
  typed_.clear();
}

void Input::PointerDown(glm::vec2 position) {
  position_ = position;
  down_ = true;
  held_ = true;
}

void Input::PointerMove(glm::vec2 position) { position_ = position; }

void Input::PointerUp(glm::vec2 position) {
  position_ = position;
  held_ = false;
  up_ = true;
}

void Input::KeyDown(KeyCode key) {
  // Two masks, so a key pressed and released within one frame still reads as down.
  keysDown_ |= Bit(key);
  keysHeld_ |= Bit(key);
}

void Input::KeyUp(KeyCode key) { keysHeld_ &= ~Bit(key); }

void Input::Reset() {
  BeginFrame();
  held_ = false;
  keysHeld_ = 0;
  position_ = glm::vec2(0.0f);
}

}  // namespace platform

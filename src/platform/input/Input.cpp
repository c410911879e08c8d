/*
 * Keeps the pointer and key state that a source reports. BeginFrame clears what lasts one frame;
 * the held button and the position carry over.
 */
#include "platform/input/Input.h"

namespace platform {

bool Input::GetKeyDown(KeyCode key) { return (keysDown_ >> static_cast<unsigned>(key)) & 1u; }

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

// The enum value is the bit number: Escape, 1, sets the mask 2.
void Input::KeyDown(KeyCode key) { keysDown_ |= 1u << static_cast<unsigned>(key); }

void Input::Reset() {
  BeginFrame();
  held_ = false;
  position_ = glm::vec2(0.0f);
}

}  // namespace platform

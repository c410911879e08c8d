#pragma once
// Scales the sprite beside it uniformly so that it covers the main camera's whole view, centred on
// the camera: a backdrop for the room the board column leaves on wide or squat screens. It looks
// again whenever the screen or the camera changes (a window being resized).
#include <glm/glm.hpp>

#include "platform/engine/Component.h"

class CameraCover final : public platform::Behaviour {
 public:
  void Start() override;
  void LateUpdate() override;

 private:
  void Cover();
  glm::vec3 coveredView_{0.0f};  // screen width, height and camera size last covered
};

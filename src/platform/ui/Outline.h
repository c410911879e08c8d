#pragma once
// Draws its graphic four more times in effectColor, shifted by effectDistance (local units) to
// each diagonal, under the graphic itself: an outline for texts and pictures.
#include <glm/glm.hpp>

#include "platform/engine/Component.h"

namespace platform {

class Outline final : public Behaviour {
 public:
  glm::vec4 effectColor{0.0f, 0.0f, 0.0f, 0.5f};
  glm::vec2 effectDistance{1.0f, -1.0f};

  void Fields(FieldVisitor& visitor) override;
};

}  // namespace platform

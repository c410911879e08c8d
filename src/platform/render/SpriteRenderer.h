#pragma once
// Draws a sprite in the world at its transform, tinted, optionally mirrored. Renderers draw by
// sorting layer (the project's list order), then sortingOrder, then farther first.
#include <glm/glm.hpp>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/engine/Component.h"

namespace platform {

class Camera;
class Renderer;

class SpriteRenderer final : public Behaviour {
 public:
  SpritePtr sprite;
  glm::vec4 color{1.0f};
  bool flipX = false;
  bool flipY = false;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  // The layer's index in the project's sorting layers (0 when the name is unknown).
  int sortingLayerID() const;
  // World-space corners: bottom left, top left, top right, bottom right (all zero without sprite).
  void GetWorldCorners(glm::vec3 corners[4]) const;

  // Draws every enabled renderer as the camera sees it.
  static void DrawAll(Renderer& renderer, const Camera& camera);

  void OnEnable() override;
  void OnDisable() override;
  void Fields(FieldVisitor& visitor) override;

 private:
  void Draw(Renderer& renderer, const glm::mat4& worldToTarget) const;
  uint64_t enableSerial_ = 0;
  int enabledIndex_ = -1;  // place in the list of enabled renderers
};

}  // namespace platform

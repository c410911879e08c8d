#pragma once
// An orthographic camera looking along +z from its transform's position. orthographicSize is
// half the view height in world units; the width follows the screen's aspect. Screen points are
// pixels with the origin at the bottom left; their z is the distance in front of the camera.
#include <glm/glm.hpp>
#include <vector>

#include "platform/engine/Component.h"

namespace platform {

class Camera final : public Behaviour {
 public:
  float orthographicSize = 5.0f;
  glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  float depth = 0;  // cameras draw in increasing depth

  // The first enabled camera tagged "MainCamera", else the first enabled camera; null when none.
  static Camera* main();
  // Enabled cameras by depth.
  static const std::vector<Camera*>& allCameras();

  float aspect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  // World to screen pixels (origin bottom left) as one matrix.
  glm::mat4 worldToScreenMatrix() const;

  void OnEnable() override;
  void OnDisable() override;
  void Fields(FieldVisitor& visitor) override;
};

}  // namespace platform

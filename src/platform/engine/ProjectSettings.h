#pragma once
// Tags, layers, the physics collision matrix, sorting layers and the reference resolution, from
// the resource "ProjectSettings".
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

class ProjectSettings {
 public:
  static ProjectSettings& Instance() {
    static ProjectSettings settings;
    return settings;
  }
  // Reads the resource; on a missing or malformed file logs why and keeps the built-in defaults.
  bool Load();

  bool IsTagDefined(const std::string& tag) const;
  // -1 when no layer has that name.
  int NameToLayer(const std::string& name) const;
  std::string LayerToName(int layer) const;
  // Inline: asked for every pair of shapes that come near each other.
  bool CollisionEnabled(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32) return false;
    return (collisionMask_[static_cast<size_t>(layerA)] >> layerB) & 1u;
  }
  void SetCollision(int layerA, int layerB, bool enabled);
  // -1 when unknown; sorting layers draw in list order.
  int SortingLayerIndex(const std::string& name) const;
  const std::vector<std::string>& sortingLayers() const { return sortingLayers_; }
  glm::vec2 referenceResolution() const { return referenceResolution_; }

 private:
  ProjectSettings();
  std::vector<std::string> tags_;
  std::array<std::string, 32> layers_;
  std::array<uint32_t, 32> collisionMask_;
  std::vector<std::string> sortingLayers_;
  glm::vec2 referenceResolution_{1080, 1920};
};

}  // namespace platform

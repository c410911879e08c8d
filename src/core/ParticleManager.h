#pragma once
// Plays pooled particle effects at a place and lets them go back to their pools by themselves.
#include <glm/glm.hpp>
#include <string>

#include "core/ParticlePoolObject.h"
#include "platform/engine/Transform.h"

namespace QvGame {

class ParticleManager {
 public:
  // The effect of a resource path: handed out active, its pool made with one spare.
  static ParticlePoolObject* PlayParticle(const std::string& path, glm::vec3 position, platform::Transform* parent);
  // The effect of a template a component names: handed out inactive, its pool made with two.
  static platform::GameObject* PlayTemplate(const std::string& templatePath, glm::vec3 position, platform::Transform* parent);

 private:
  static ParticlePoolObject* Play(platform::GameObject* go, glm::vec3 position, platform::Transform* parent);
};

}  // namespace QvGame

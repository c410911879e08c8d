/*
 * Takes an effect object from a pool, places it and starts it. Both public methods end in Play,
 * which accepts null from the pool; the effect later returns itself unless its template forbids
 * that.
 */
#include "core/ParticleManager.h"

#include "core/ResourceManager.h"
#include "platform/engine/GameObject.h"

namespace QvGame {

ParticlePoolObject* ParticleManager::PlayParticle(const std::string& path, glm::vec3 position, platform::Transform* parent) {
  return Play(ResourceManager::Instance().GetObjectFromPool(path, true, 1, &AddPoolObject<ParticlePoolObject>), position, parent);
}

platform::GameObject* ParticleManager::PlayTemplate(const std::string& templatePath, glm::vec3 position,
                                                    platform::Transform* parent) {
  ParticlePoolObject* effect =
      Play(ResourceManager::Instance().Get(templatePath, false, 2, &AddPoolObject<ParticlePoolObject>), position, parent);
  return effect ? &effect->gameObject() : nullptr;
}

// AddPoolObject gives a template without a pool component a ParticlePoolObject, so the component
// is missing only when the template brought a different one.
ParticlePoolObject* ParticleManager::Play(platform::GameObject* go, glm::vec3 position, platform::Transform* parent) {
  if (!go) return nullptr;
  auto* effect = go->GetComponent<ParticlePoolObject>();
  if (!effect) {
    // A template with another pool component: not an effect, so it goes straight back.
    ResourceManager::Instance().ReturnObjectToPool(*go);
    return nullptr;
  }
  go->SetActive(true);
  go->transform().SetParent(parent, true);
  // Scale and position follow the parent change, so neither reparenting nor an earlier use affects
  // them.
  go->transform().set_localScale(glm::vec3(1.0f));
  go->transform().set_position(position);
  effect->Play();
  return effect;
}

}  // namespace QvGame

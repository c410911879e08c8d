/*
 * Stores owned objects in slots, each object knowing its own slot number, which lets Release find
 * it without a search. Adopt hands out the numbers, and Compact renumbers whenever slots are
 * removed.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/GameObject.h"

namespace platform {

Scene::~Scene() { Clear(); }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  for (auto& o : objects_)
    if (o && o->transform().parent() == nullptr && !o->IsDestroyed()) roots.push_back(o.get());
  return roots;
}

GameObject* Scene::Adopt(std::unique_ptr<GameObject> object) {
  object->scene_ = this;
  object->sceneSlot_ = objects_.size();
  objects_.push_back(std::move(object));
  return objects_.back().get();
}

// Hands ownership to the caller, or returns null when the object is not held here. With four
// slots, the third release triggers compaction.
std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
  if (!object || object->scene_ != this || object->sceneSlot_ >= objects_.size() ||
      objects_[object->sceneSlot_].get() != object)
    return nullptr;
  auto owned = std::move(objects_[object->sceneSlot_]);
  // Compacting once half the slots are empty keeps the cost per release constant on average.
  if (++released_ * 2 > objects_.size()) Compact();
  return owned;
}

void Scene::Clear() {
  auto roots = GetRootGameObjects();
  // Roots go in reverse creation order, so later ones are torn down before those they may rely on.
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) (*it)->DestroyNow();
  Sweep();
  objects_.clear();
}

void Scene::Sweep() { Compact(); }

void Scene::Compact() {
  std::erase_if(objects_, [](auto& o) { return !o || o->IsDestroyed(); });
  for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->sceneSlot_ = i;
  released_ = 0;
}

}  // namespace platform

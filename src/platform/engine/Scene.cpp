#include "platform/engine/Scene.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace platform {

Scene::~Scene() { Clear(); }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  for (auto& o : objects_)
    if (o->transform().parent() == nullptr && !o->IsDestroyed()) roots.push_back(o.get());
  return roots;
}

GameObject* Scene::Adopt(std::unique_ptr<GameObject> object) {
  object->scene_ = this;
  objects_.push_back(std::move(object));
  return objects_.back().get();
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& o) { return o.get() == object; });
  if (it == objects_.end()) return nullptr;
  auto owned = std::move(*it);
  objects_.erase(it);
  return owned;
}

void Scene::Clear() {
  auto roots = GetRootGameObjects();
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) (*it)->DestroyNow();
  Sweep();
  objects_.clear();
}

void Scene::Sweep() {
  std::erase_if(objects_, [](auto& o) { return o->IsDestroyed(); });
}

}  // namespace platform

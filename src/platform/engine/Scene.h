#pragma once
// A scene owns its game objects. The engine keeps the active scene and the scene of objects that
// survive scene loads.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

namespace platform {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  // In creation order. A released object leaves a null slot until the list is next compacted.
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  GameObject* Adopt(std::unique_ptr<GameObject> object);
  // Constant time: the slot is nulled, not erased, so that creation order survives.
  std::unique_ptr<GameObject> Release(GameObject* object);
  // Tears every object down (OnDisable, OnDestroy), children before parents, and frees them.
  void Clear();
  // Frees the objects whose destruction is complete.
  void Sweep();

 private:
  std::string name_;
  // Drops null and destroyed slots, keeping order, and renumbers the rest.
  void Compact();

  std::vector<std::unique_ptr<GameObject>> objects_;
  size_t released_ = 0;
};

}  // namespace platform

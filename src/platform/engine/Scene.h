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
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  GameObject* Adopt(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Release(GameObject* object);
  // Tears every object down (OnDisable, OnDestroy), children before parents, and frees them.
  void Clear();
  // Frees the objects whose destruction is complete.
  void Sweep();

 private:
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace platform

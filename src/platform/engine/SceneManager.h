#pragma once
// The active scene, the scene of objects kept across loads, and scene loading from the resources
// "Scenes/<name>" ({"objects": [nodes]}), at once or in the background over several frames.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/Scene.h"

namespace platform {

class GameObject;

class AsyncOperation {
 public:
  float progress = 0;
  bool isDone = false;
  // While false, a background load stops at 0.9 and waits.
  bool allowSceneActivation = true;
};

class SceneManager {
 public:
  static SceneManager& Instance();

  Scene& GetActiveScene() { return *active_; }
  Scene& PersistentScene() { return persistent_; }
  // The object's root and everything under it survive scene loads.
  void DontDestroyOnLoad(GameObject& object);

  // Replaces the active scene at the end of this frame.
  void LoadScene(const std::string& name);
  // Builds the scene over the coming frames and replaces the active one when allowed.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  // Called by the engine at the end of each frame.
  void Update();

  std::vector<std::function<void(Scene&)>> sceneLoaded;

  // Drops every scene and load, for tests.
  void Reset();

 private:
  SceneManager();
  struct Load {
    std::string name;
    std::shared_ptr<AsyncOperation> operation;
    bool background = false;
    std::unique_ptr<Scene> staging;
    const nlohmann::json* objects = nullptr;
    size_t built = 0;
    bool failed = false;
  };
  bool Prepare(Load& load);
  void BuildNext(Load& load);
  void Activate(Load& load);

  Scene persistent_{"DontDestroyOnLoad"};
  std::unique_ptr<Scene> active_;
  std::vector<Load> loads_;
};

}  // namespace platform

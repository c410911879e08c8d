/*
 * Queues scene loads and works on the front one each time Update runs. A load is prepared, built
 * object by object into a staging scene without waking anything, then swapped in by Activate.
 * Foreground loads do all of this in one Update, while background loads spread the building out
 * and can be held back by allowSceneActivation.
 */
#include "platform/engine/SceneManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefab.h"

namespace platform {

SceneManager& SceneManager::Instance() {
  // Never destroyed: made before the first object, it would be torn down at exit after the lists
  // its objects leave on destruction (behaviours, cameras, canvases...). The program clears the
  // scenes itself at its end (Reset); objects of a process ending otherwise go with the process.
  static SceneManager& manager = *new SceneManager;
  return manager;
}

SceneManager::SceneManager() : active_(std::make_unique<Scene>("Untitled")) {}

// The topmost ancestor is what moves, even when a child is passed.
void SceneManager::DontDestroyOnLoad(GameObject& object) { object.transform().root().gameObject().MoveToScene(persistent_); }

void SceneManager::LoadScene(const std::string& name) {
  Load load;
  load.name = name;
  load.operation = std::make_shared<AsyncOperation>();
  loads_.push_back(std::move(load));
}

// The operation is shared with the queue, so the caller can follow progress and hold activation
// back.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  Load load;
  load.name = name;
  load.background = true;
  load.operation = std::make_shared<AsyncOperation>();
  auto operation = load.operation;
  loads_.push_back(std::move(load));
  return operation;
}

bool SceneManager::Prepare(Load& load) {
  const nlohmann::json* file = Prefab::Load("Scenes/" + load.name);
  if (!file || !file->is_object() || !file->contains("objects") || !(*file)["objects"].is_array()) {
    Log::Error("scene \"{}\" cannot be loaded: resource \"Scenes/{}\" is missing or has no \"objects\" list", load.name,
               load.name);
    load.failed = true;
    return false;
  }
  // Points into the template that Prefab caches, so the cache must not be cleared while this load
  // is being built.
  load.objects = &(*file)["objects"];
  load.staging = std::make_unique<Scene>(load.name);
  return true;
}

void SceneManager::BuildNext(Load& load) {
  const auto& node = (*load.objects)[load.built];
  std::vector<std::string> errors;
  Prefab::Options options;
  options.scene = load.staging.get();
  // Awake waits until the whole scene exists; Activate runs it.
  options.awaken = false;
  Prefab::Build(node, "Scenes/" + load.name + " object " + std::to_string(load.built), options, errors);
  for (auto& e : errors) Log::Error("scene {}", e);
  // Counted even when the build failed, so a bad object is logged and skipped instead of being
  // tried again.
  ++load.built;
}

void SceneManager::Activate(Load& load) {
  // The new scene becomes active before the old one is torn down, and its objects wake only after
  // that, so the two never run side by side. Callbacks come last and see awakened objects.
  std::unique_ptr<Scene> old = std::move(active_);
  active_ = std::move(load.staging);
  old->Clear();
  for (GameObject* root : active_->GetRootGameObjects()) root->Awaken();
  load.operation->progress = 1.0f;
  load.operation->isDone = true;
  for (auto& callback : sceneLoaded) callback(*active_);
}

void SceneManager::Update() {
  if (loads_.empty()) return;
  Load& load = loads_.front();
  if (!load.staging && !load.failed && !Prepare(load)) {
    load.operation->isDone = true;
    loads_.erase(loads_.begin());
    return;
  }
  size_t total = load.objects->size();
  if (!load.background) {
    while (load.built < total) BuildNext(load);
  } else if (load.built < total) {
    // One top-level object per frame, so the loading scene keeps drawing its progress.
    BuildNext(load);
    // Building fills the first 0.9 of the progress: with four objects, the first gives 0.225. The
    // last object also returns here, so activation waits for a later Update.
    load.operation->progress = 0.9f * static_cast<float>(load.built) / static_cast<float>(total);
    return;
  }
  load.operation->progress = 0.9f;
  // A held load stays at the front, and the loads behind it wait too.
  if (load.background && !load.operation->allowSceneActivation) return;
  Activate(load);
  loads_.erase(loads_.begin());
}

// Pending loads go first, freeing their staging scenes, then the live scenes are torn down. A
// fresh empty scene leaves the manager ready for use again.
void SceneManager::Reset() {
  loads_.clear();
  active_->Clear();
  persistent_.Clear();
  active_ = std::make_unique<Scene>("Untitled");
  sceneLoaded.clear();
}

}  // namespace platform

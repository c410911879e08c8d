/*
 * Starts a scene change by instantiating a transition prefab and handing it the target scene's
 * name and both callbacks; the loading itself is left to that object. One shared instance holds
 * the current and last scene names and the list of prefab paths. A request that fails a check is
 * logged and dropped before the scene names, the pool or the event are touched.
 */
#include "core/SMSceneManager.h"

#include "core/AudioManager.h"
#include "core/QvEventManager.h"
#include "core/ResourceManager.h"
#include "core/SMTransition.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefab.h"

namespace QvGame {

SMSceneManager& SMSceneManager::Instance() {
  static SMSceneManager instance;
  return instance;
}

void SMSceneManager::Reset() { Instance() = SMSceneManager(); }

void SMSceneManager::LoadScreen(const std::string& targetSceneName, int transitionEffectIndex,
                                std::function<platform::Coroutine()> extraJob, std::function<void()> loadFinish) {
  if (auto* audio = AudioManager::Instance()) audio->PlayTone("Pass");
  // With the one default path only index 0 passes; -1 or 1 ends here, though the tone has already
  // been started.
  if (transitionEffectIndex < 0 || transitionEffectIndex >= static_cast<int>(transitionPathArray.size())) {
    platform::Log::Error("no transition {} ({} known); \"{}\" is not loaded", transitionEffectIndex,
                         transitionPathArray.size(), targetSceneName);
    return;
  }
  const std::string& path = transitionPathArray[transitionEffectIndex];
  if (!platform::Prefab::Load(path)) {
    platform::Log::Error("no transition prefab found at path {}", path);
    return;
  }
  platform::GameObject* go = platform::Prefab::Instantiate(path);
  SMTransition* transition = go ? go->GetComponent<SMTransition>() : nullptr;
  if (!transition) {
    platform::Log::Error("no transition found at prefab {}", path);
    if (go) platform::Object::Destroy(*go);
    return;
  }
  transition->extraJob = std::move(extraJob);
  transition->jobFinishAction = std::move(loadFinish);
  transition->screenId = targetSceneName;
  // Order matters: going from A to B must leave A in LastScene, and with the two lines swapped
  // both would name B.
  LastScene = CurrentScene;
  CurrentScene = targetSceneName;
  // Pooled objects belong to the scene being left.
  ResourceManager::Instance().ClearPool();
  QvEventManager::Instance().Notify(QvEventType::SCENE_LOAD_START);
}

}  // namespace QvGame

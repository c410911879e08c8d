#pragma once
// Changes the scene behind an animated cover: LoadScreen starts a transition object that covers
// the old scene, loads the new one and reveals it.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Coroutine.h"

namespace QvGame {

class SMSceneManager {
 public:
  static SMSceneManager& Instance();
  // Forgets this run of the process: the next use starts as in a new process.
  static void Reset();

  std::string CurrentScene;
  std::string LastScene;
  std::vector<std::string> transitionPathArray{"Transitions/SMFadeTransition"};

  // extraJob runs behind the cover before the load, loadFinish right after it.
  void LoadScreen(const std::string& targetSceneName, int transitionEffectIndex = 0,
                  std::function<platform::Coroutine()> extraJob = {}, std::function<void()> loadFinish = {});

 private:
  SMSceneManager() = default;
};

}  // namespace QvGame

#pragma once
// A general flying-coin animator: a handful of pooled objects scattered around a point fly to a
// target, optionally over a darkening mask.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Coroutine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class FlyCoinController {
 public:
  static constexpr const char* kFlySound = "FlyCoins";

  static FlyCoinController& Instance();
  // Forgets this run of the process: the next use starts as in a new process.
  static void Reset();

  void FlyCoin(const std::string& prefab, glm::vec3 basePosition, platform::Transform& targetTransform, int count,
               float coinStartRadius, float waitTime, float flyTime, bool haveMask, float maskColorAlpha);

 private:
  platform::Coroutine Fly(platform::Ref<platform::Transform> target, float waitTime, float flyTime);
  std::vector<platform::Ref<platform::GameObject>> coins_;
  platform::Ref<platform::GameObject> mask_;
};

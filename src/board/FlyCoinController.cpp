/*
 * Scatters pooled objects around a point, lets them rest, then shrinks and moves them to a target
 * and gives them back to the pool. FlyCoin fills coins_ and mask_ and starts Fly, which empties
 * both at its end. The coroutine runs on the framework object because this class is no component.
 */
#include "board/FlyCoinController.h"

#include <cmath>

#include "board/BoardSound.h"
#include "core/Runtime.h"
#include "core/QvGameFramework.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "data/Utility.h"
#include "platform/engine/Random.h"
#include "platform/tween/Tween.h"

FlyCoinController& FlyCoinController::Instance() {
  static FlyCoinController instance;
  QvGame::Runtime::AddReset(&Reset);
  return instance;
}

// Assigning a fresh object empties the list and the mask reference in place, so references to the
// singleton stay valid.
void FlyCoinController::Reset() { Instance() = FlyCoinController(); }

void FlyCoinController::FlyCoin(const std::string& prefab, glm::vec3 basePosition, platform::Transform& targetTransform,
                                int count, float coinStartRadius, float waitTime, float flyTime, bool haveMask,
                                float maskColorAlpha) {
  BoardSound::PlayTone(kFlySound);
  // An earlier mask goes first, even when this flight asks for none, so one mask at most is held.
  if (mask_) platform::Object::Destroy(mask_.get());
  mask_.Reset();
  if (haveMask)
    mask_ = QvGame::Utility::CreateUIMask({0.0f, 0.0f, 0.0f, maskColorAlpha}, QvGame::UIManager::Instance().Canvas());
  for (int i = 0; i < count; ++i) {
    platform::GameObject* coin = QvGame::ResourceManager::Instance().Get(prefab, true, 10);
    // When the pool gives nothing the scatter stops, and the coins already placed still fly.
    if (!coin) break;
    coin->transform().SetParent(nullptr, true);
    // Uniform inside the circle: the radius grows with the square root.
    float angle = platform::Random::Range(0.0f, 6.2831853f);
    // A random value of 0.25 gives half the radius, as the half-size circle holds a quarter of the
    // area.
    float radius = coinStartRadius * std::sqrt(platform::Random::Value());
    coin->transform().set_position(basePosition + glm::vec3(std::cos(angle), std::sin(angle), 0.0f) * radius);
    coin->transform().set_localScale(glm::vec3(1.0f));
    coins_.emplace_back(coin);
  }
  QvGame::QvGameFramework::Instance().StartCoroutine(Fly(platform::Ref<platform::Transform>(&targetTransform), waitTime, flyTime));
}

platform::Coroutine FlyCoinController::Fly(platform::Ref<platform::Transform> target, float waitTime, float flyTime) {
  co_await platform::WaitForSeconds(waitTime);
  for (auto& coin : coins_) {
    if (!coin) continue;
    platform::Tween::Scale(coin->transform(), 0.8f, 1.0f).SetEase(platform::Ease::InExpo);
    // The target may be destroyed during the wait; the coins then only shrink where they are.
    if (target)
      platform::Tween::Move(coin->transform(), target->position(),
                            platform::Random::Range(flyTime - 0.3f, flyTime + 0.3f))
          .SetEase(platform::Ease::InExpo);
  }
  co_await platform::WaitForSeconds(flyTime);
  for (auto& coin : coins_)
    if (coin) QvGame::ResourceManager::Instance().ReturnObjectToPool(*coin);
  coins_.clear();
  if (mask_) platform::Object::Destroy(mask_.get());
  mask_.Reset();
}

/*
 * Holds one prize slot's data, its child references and the flight timing. The three public
 * coroutines differ just in the pool they hand to the shared Fly.
 */
#pragma once
// A prize slot of the egg game: greyed until a smash sends its particles here, then lit.
#include <functional>
#include <string>

#include "bonus/BrandData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class Brand final : public platform::Behaviour {
 public:
  static constexpr const char* kTokenPool = "Prefab/Particle/token_particle";
  static constexpr const char* kMoneyPool = "Prefab/Particle/money_particle";
  static constexpr const char* kDicePool = "Prefab/Particle/dice_particle";
  static constexpr int kParticles = 4;
  static constexpr float kFlyTime = 0.9f;
  static constexpr float kParticleGap = 0.2f;
  // Together with kParticleGap this must exceed kFlyTime, or the callback would run before the
  // last particle lands: 0.2 + 1.0 against 0.9.
  static constexpr float kAfterLastParticle = 1.0f;

  int btandId = 0;
  BrandData brand;
  platform::Ref<platform::Transform> iconTra;
  platform::Ref<platform::Image> icon;
  platform::Ref<platform::Text> count;
  // There is one callback per slot, so a new FlyIcon replaces that of a flight still under way.
  std::function<void()> flyCallBack;

  void Init(int id, const BrandData& value);
  void ChangeColor();
  void FlyIcon(glm::vec3 starPos, std::function<void()> callBack);
  platform::Coroutine FlyCoin(glm::vec3 starPos) { return Fly(kTokenPool, starPos); }
  platform::Coroutine FlyDollar(glm::vec3 starPos) { return Fly(kMoneyPool, starPos); }
  platform::Coroutine FlyDice(glm::vec3 starPos) { return Fly(kDicePool, starPos); }

 private:
  // The pool name is taken by value because the coroutine outlives the call that starts it.
  platform::Coroutine Fly(std::string poolName, glm::vec3 starPos);
  void SetOutline(bool on);
};

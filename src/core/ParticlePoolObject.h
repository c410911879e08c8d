#pragma once
// A pooled particle effect: remembers its particle system and how long one play lasts.
#include "core/PoolObject.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Ref.h"

namespace QvGame {

class ParticlePoolObject final : public PoolObject {
 public:
  static constexpr float kSettleSeconds = 0.1f;

  platform::Ref<platform::ParticleSystem> particle;
  float duration = 0;
  // Set in the template: the effect stays where it is after playing and is not given back.
  bool notDestroy = false;

  void Init() override;
  // Starts the effect; unless notDestroy, it goes back to its pool once it has played.
  void Play();

  void Fields(platform::FieldVisitor& v) override;

 private:
  platform::Coroutine ReturnWhenDone();
};

}  // namespace QvGame

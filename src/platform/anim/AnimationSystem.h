#pragma once
// Advances the animation components (skeletons, then bone followers, then clip animations, then
// particle systems) once a frame in the engine's animate phase, after the tweens' hook was added.
#include <functional>

#include "platform/engine/Ref.h"

namespace platform {

class Behaviour;

class AnimationSystem {
 public:
  enum class Order { Skeletons, Followers, Clips, Particles };

  // Calls animate every frame while the component is active and enabled, until it is destroyed.
  static void Add(Behaviour& component, Order order, std::function<void()> animate);
  static void Update();
};

}  // namespace platform

#pragma once
// Advances the animation components (skeletons, then bone followers, then clip animations, then
// particle systems) once a frame, from the frame's animation stage (after the tweens).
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
  // Forgets every component (a test case ends).
  static void Reset();
};

}  // namespace platform

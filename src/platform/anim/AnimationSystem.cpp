#include "platform/anim/AnimationSystem.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/FrameHook.h"

namespace platform {

namespace {

struct Entry {
  Ref<Behaviour> component;
  AnimationSystem::Order order;
  std::function<void()> animate;
};

struct Registry {
  std::vector<Entry> entries;  // kept sorted by order, then by when they were added
  FrameHook hook{EnginePhase::Animate, [] { AnimationSystem::Update(); }};
};

Registry& State() {
  static Registry registry;
  return registry;
}

}  // namespace

void AnimationSystem::Add(Behaviour& component, Order order, std::function<void()> animate) {
  Registry& r = State();
  if (r.hook.Ensure()) r.entries.clear();  // the engine was reset: the old components are gone
  auto at = std::upper_bound(r.entries.begin(), r.entries.end(), order,
                             [](Order o, const Entry& e) { return o < e.order; });
  r.entries.insert(at, Entry{Ref<Behaviour>(&component), order, std::move(animate)});
}

void AnimationSystem::Update() {
  auto& entries = State().entries;
  std::erase_if(entries, [](const Entry& e) { return !e.component.alive(); });
  // A copy: an animation event may create components, which join in the next frame.
  std::vector<Entry> frame = entries;
  for (Entry& e : frame)
    if (Behaviour* b = e.component.get(); b && b->isActiveAndEnabled()) e.animate();
}

}  // namespace platform

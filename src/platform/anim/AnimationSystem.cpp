#include "platform/anim/AnimationSystem.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Component.h"

namespace platform {

namespace {

struct Entry {
  Ref<Behaviour> component;
  AnimationSystem::Order order;
  std::function<void()> animate;
};

struct Registry {
  std::vector<Entry> entries;  // kept sorted by order, then by when they were added
  std::vector<Entry> joining;  // added during an update: they join in the next frame
  bool updating = false;
};

Registry& State() {
  static Registry registry;
  return registry;
}

void Insert(std::vector<Entry>& entries, Entry entry) {
  auto at = std::upper_bound(entries.begin(), entries.end(), entry.order,
                             [](AnimationSystem::Order o, const Entry& e) { return o < e.order; });
  entries.insert(at, std::move(entry));
}

}  // namespace

void AnimationSystem::Add(Behaviour& component, Order order, std::function<void()> animate) {
  Registry& r = State();
  Entry entry{Ref<Behaviour>(&component), order, std::move(animate)};
  if (r.updating)
    r.joining.push_back(std::move(entry));
  else
    Insert(r.entries, std::move(entry));
}

void AnimationSystem::Update() {
  Registry& r = State();
  std::erase_if(r.entries, [](const Entry& e) { return !e.component.alive(); });
  // By index, with additions held back: an animation event may create components.
  r.updating = true;
  for (size_t i = 0; i < r.entries.size(); ++i)
    if (Behaviour* b = r.entries[i].component.get(); b && b->isActiveAndEnabled()) r.entries[i].animate();
  r.updating = false;
  for (Entry& e : r.joining) Insert(r.entries, std::move(e));
  r.joining.clear();
}

void AnimationSystem::Reset() {
  Registry& r = State();
  r.entries.clear();
  r.joining.clear();
}

}  // namespace platform

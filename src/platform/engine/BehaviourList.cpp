#include "platform/engine/BehaviourList.h"

#include <algorithm>

#include "platform/engine/Check.h"
#include "platform/engine/Component.h"

namespace platform {

std::vector<BehaviourList::Entry>::iterator BehaviourList::Find(uint64_t id) {
  return std::lower_bound(entries_.begin(), entries_.end(), id, [](const Entry& e, uint64_t key) { return e.id < key; });
}

void BehaviourList::Add(Behaviour& behaviour) {
  uint64_t id = behaviour.GetInstanceID();
  auto at = Find(id);
  if (at != entries_.end() && at->id == id) {
    // It left and came back before the hole was filled in.
    if (!at->behaviour) --holes_;
    at->behaviour = &behaviour;
    return;
  }
  auto index = static_cast<size_t>(at - entries_.begin());
  entries_.insert(at, Entry{id, &behaviour});
  // The member under the cursor moved one place on; so does the cursor.
  if (inPass_ && index <= cursor_) ++cursor_;
}

void BehaviourList::Remove(Behaviour& behaviour) {
  auto at = Find(behaviour.GetInstanceID());
  if (at == entries_.end() || at->behaviour != &behaviour) return;
  // Erasing now would shift the members under a running pass; holes are filled in after it.
  at->behaviour = nullptr;
  ++holes_;
}

void BehaviourList::BeginPass() {
  Check(!inPass_, "a frame pass over the behaviours started inside itself");
  inPass_ = true;
  ++passesRunning_;
  passBound_ = Object::NextInstanceID();
}

void BehaviourList::EndPass() {
  inPass_ = false;
  --passesRunning_;
  if (holes_ == 0) return;
  std::erase_if(entries_, [](const Entry& e) { return e.behaviour == nullptr; });
  holes_ = 0;
}

}  // namespace platform

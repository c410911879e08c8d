#pragma once
// The behaviours that take part in one pass of the frame (Start, Update, LateUpdate, step
// sequences), in creation order. A pass walks it by index: a member that leaves during the pass
// leaves a hole, filled in after it; one that joins ahead of the pass is visited in it, one made
// during the pass waits for the next.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class Behaviour;

class BehaviourList {
 public:
  void Add(Behaviour& behaviour);
  void Remove(Behaviour& behaviour);
  size_t size() const { return entries_.size() - holes_; }
  // True while a pass of any list runs.
  static bool AnyPassRunning() { return passesRunning_ > 0; }

  template <class Visit>
  void ForEach(Visit&& visit) {
    BeginPass();
    for (cursor_ = 0; cursor_ < entries_.size(); ++cursor_) {
      Entry entry = entries_[cursor_];
      if (entry.id >= passBound_) break;
      if (entry.behaviour) visit(*entry.behaviour);
    }
    EndPass();
  }

 private:
  struct Entry {
    uint64_t id;  // the behaviour's instance id: creation order
    Behaviour* behaviour;  // null for one that left during a pass
  };
  std::vector<Entry>::iterator Find(uint64_t id);
  void BeginPass();
  void EndPass();

  std::vector<Entry> entries_;
  size_t holes_ = 0;
  size_t cursor_ = 0;
  uint64_t passBound_ = 0;
  bool inPass_ = false;
  static inline int passesRunning_ = 0;
};

}  // namespace platform

#pragma once
// A list of listeners called in the order added (button clicks, value changes). A listener may
// add or remove listeners while the event runs; the change applies from the next call.
#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
  }
  void RemoveListener(int id) { std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; }); }
  void RemoveAllListeners() { listeners_.clear(); }
  int GetListenerCount() const { return static_cast<int>(listeners_.size()); }

  void Invoke(Args... args) {
    auto snapshot = listeners_;
    for (auto& entry : snapshot)
      if (entry.listener) entry.listener(args...);
  }

 private:
  struct Entry {
    int id;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

}  // namespace platform

#pragma once
// A non-owning reference to a scene object that tests false once the object is destroyed.
#include <cassert>
#include <memory>
#include <type_traits>

#include "platform/engine/Object.h"

namespace platform {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) { Reset(object); }
  Ref(T& object) { Reset(&object); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : object_(other.Raw()), life_(other.Life()) {}

  void Reset(T* object = nullptr) {
    object_ = object;
    life_ = object ? static_cast<const Object*>(object)->life() : nullptr;
  }

  bool alive() const { return object_ != nullptr && life_ && life_->alive; }
  explicit operator bool() const { return alive(); }
  // Null once the object is gone: stale references are caught, never dereferenced.
  T* get() const { return alive() ? object_ : nullptr; }
  T* operator->() const {
    assert(alive() && "dereferencing a destroyed or empty Ref");
    return object_;
  }
  T& operator*() const { return *operator->(); }

  // "Set but destroyed": the reference was given an object that no longer exists.
  bool IsDestroyedObject() const { return object_ != nullptr && !alive(); }

  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

  T* Raw() const { return object_; }
  const std::shared_ptr<ObjectLife>& Life() const { return life_; }

 private:
  T* object_ = nullptr;
  std::shared_ptr<ObjectLife> life_;
};

}  // namespace platform

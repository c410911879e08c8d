#pragma once
// What the event bus calls: a function of one payload. Two handlers are equal when they name the
// same target and the same member function, so a listener can unsubscribe with a handler built
// anew: RemoveListener(type, QvEventHandler(this, &CoinDisPlay::OnCoinChanged)).
#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "platform/engine/Object.h"

namespace QvGame {

// Base of every payload. Handlers receive a pointer that may be null (events without payload)
// and read their own type with dynamic_cast:
//   if (auto* args = dynamic_cast<const ValueChangedArgs<int>*>(data)) ...
class EventArgs {
 public:
  virtual ~EventArgs() = default;
};

class QvEventHandler {
 public:
  using Callback = std::function<void(const EventArgs* data)>;

  // A member function of target (or of one of its bases), taking the payload.
  template <class T, class C, class Method>
    requires std::derived_from<T, C> && std::is_member_function_pointer_v<Method C::*> &&
             std::invocable<Method C::*, C*, const EventArgs*>
  QvEventHandler(T* target, Method C::*method)
      : target_(static_cast<C*>(target)),
        type_(typeid(C)),
        life_(LifeOf(target)),
        callback_([object = static_cast<C*>(target), method](const EventArgs* data) { std::invoke(method, object, data); }) {
    static_assert(sizeof(method) <= sizeof(method_), "member function pointer larger than expected");
    std::memcpy(method_.data(), &method, sizeof(method));
  }

  // A free function or lambda; key identifies it for removal (usually the subscriber's address).
  QvEventHandler(const void* key, Callback callback)
      : target_(key), type_(typeid(void)), callback_(std::move(callback)) {}

  // Calls the function; an empty one does nothing. A handler whose target is a scene object that
  // has been destroyed is skipped: its listener went away without unsubscribing, and calling it
  // would touch freed memory.
  void operator()(const EventArgs* data) const {
    if (!callback_ || (life_ && !life_->alive)) return;
    callback_(data);
  }

  // Identity is taken on the class that declares the method, so a handler made from a derived
  // pointer equals one made from a base pointer of the same object. The life block counts too: a
  // new object at a dead one's address is another target.
  bool operator==(const QvEventHandler& other) const {
    return target_ == other.target_ && type_ == other.type_ && method_ == other.method_ && life_ == other.life_;
  }

 private:
  template <class T>
  static std::shared_ptr<const platform::ObjectLife> LifeOf(T* target) {
    if constexpr (std::is_base_of_v<platform::Object, T>)
      return static_cast<const platform::Object*>(target)->life();
    else
      return nullptr;
  }

  const void* target_;
  std::type_index type_;
  std::array<unsigned char, 2 * sizeof(void*)> method_{};  // the member pointer's bytes; zero for a keyed function
  std::shared_ptr<const platform::ObjectLife> life_;       // set when the target is a scene object
  Callback callback_;
};

}  // namespace QvGame

#pragma once
// A callback for an action that may run after its owner is gone (a view's answer, an advert's
// reward, a tween's completion): IfAlive(this, [](Owner& self, args...) { ... }) runs the body
// with the owner while the owner exists and does nothing afterwards; a body that returns a value
// gives an empty one then.
#include <type_traits>
#include <utility>

#include "platform/engine/Ref.h"

namespace platform {

template <class T, class F>
auto IfAlive(T* owner, F body) {
  return [self = Ref<T>(owner), body = std::move(body)](auto&&... args) {
    using Result = std::invoke_result_t<const F&, T&, decltype(args)...>;
    if (!self) {
      if constexpr (std::is_void_v<Result>)
        return;
      else
        return Result{};
    }
    return body(*self, std::forward<decltype(args)>(args)...);
  };
}

}  // namespace platform

#pragma once
// A tween of one value reached through a getter and a setter: positions, scales, colours, alphas,
// numbers. The start value is read when the tween starts, after its delay.
#include <cmath>
#include <functional>
#include <optional>
#include <type_traits>

#include "platform/tween/TweenCore.h"

namespace platform {

// Exact at both ends: e = 0 gives a, e = 1 gives b, bit for bit.
template <class T>
T Lerp(const T& a, const T& b, float e) {
  if constexpr (std::is_integral_v<T>) {
    return static_cast<T>(std::llround(static_cast<double>(a) + (static_cast<double>(b) - static_cast<double>(a)) * e));
  } else {
    return a * (1.0f - e) + b * e;
  }
}

template <class T>
class ValueTween : public TweenCore {
 public:
  ValueTween(std::function<T()> getter, std::function<void(T)> setter, T to)
      : getter_(std::move(getter)), setter_(std::move(setter)), to_(to) {}

  // Starts from this value rather than the getter's.
  void SetFrom(T from) { from_ = from; }

 protected:
  void Begin() override {
    if (!from_) from_ = getter_();
    end_ = relative ? *from_ + to_ : to_;
    ChooseEnd(*from_, end_);
  }
  void Render(int64_t, float e) override { setter_(Lerp(*from_, end_, e)); }
  // Lets a subclass adjust the end once the start is known (rotations pick their way round).
  virtual void ChooseEnd(const T& from, T& end) {}

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T to_;
  std::optional<T> from_;
  T end_{};
};

}  // namespace platform

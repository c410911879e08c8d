/*
 * Maps a playhead time to a loop and an eased progress, and fires the callbacks around it. Goto
 * compares the new time with last_, the previous one, so completion is reported once per pass;
 * Complete and Rewind jump to either end through the same Render. The remaining methods tell
 * whether the targets still live and which objects are written.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace platform {

double TweenCore::Span() const {
  // Tested before loops, so endless loops of zero length end at the delay and Complete never
  // divides by zero.
  if (duration <= 0) return delay;
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return delay + static_cast<double>(duration) * std::max(loops, 1);
}

void TweenCore::Goto(double t) {
  const double span = Span();
  t = std::clamp(t, 0.0, span);
  const bool reachesEnd = t >= span && last_ < span;
  if (!begun_) {
    if (t < delay) {
      last_ = t;
      return;
    }
    begun_ = true;
    Begin();
    if (onStart) onStart();
    if (killed) return;
  }
  int64_t loop = 0;
  double f = 1;
  if (duration > 0 && t < span) {
    double position = std::max(0.0, t - delay) / duration;
    loop = static_cast<int64_t>(std::floor(position));
    f = position - static_cast<double>(loop);
  } else if (duration > 0) {
    // With 3 loops the end is loop 2 at progress 1, where the division above would give loop 3 at
    // 0.
    loop = std::max(loops, 1) - 1;
  }
  // Delay 1, duration 2, t = 4.5: position 1.75 gives loop 1 and f 0.75, flipped to 0.25.
  if (loopType == LoopType::Yoyo && loop % 2 == 1) f = 1 - f;
  Render(loop, Evaluate(ease, static_cast<float>(f)));
  last_ = t;
  if (killed) return;
  if (onUpdate) onUpdate();
  if (reachesEnd && !killed && onComplete) onComplete();
}

void TweenCore::Complete() {
  const double span = Span();
  if (std::isfinite(span)) {
    Goto(span);
    return;
  }
  if (!begun_) Goto(delay);
  if (killed) return;
  int64_t loop = static_cast<int64_t>(std::floor(std::max(0.0, last_ - delay) / duration));
  bool backward = loopType == LoopType::Yoyo && loop % 2 == 1;
  Render(loop, backward ? 0.0f : 1.0f);
}

void TweenCore::Rewind() {
  if (begun_) Render(0, 0.0f);
  last_ = -1;
}

bool TweenCore::TargetsAlive() const {
  return std::all_of(targets.begin(), targets.end(), [](const Ref<Object>& t) { return t.alive(); });
}

bool TweenCore::TargetsStillAlive() {
  const uint64_t destroyed = Object::DestroyedCount();
  if (aliveAtDestroyedCount_ == destroyed) return true;
  if (!TargetsAlive()) return false;
  aliveAtDestroyedCount_ = destroyed;
  return true;
}

bool TweenCore::Animates(const Object& object) const {
  for (const Ref<Object>& t : targets) {
    Object* o = t.get();
    if (o == &object) return true;
    // Works one way: a game object matches tweens on its components, but a component does not
    // match tweens on its game object.
    if (auto* c = dynamic_cast<Component*>(o); c && &c->gameObject() == &object) return true;
  }
  return false;
}

}  // namespace platform

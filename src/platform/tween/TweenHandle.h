#pragma once
// What the game holds of a tween or sequence: a handle that tests false once the tween is dead
// (completed and dropped, killed, or gone with its target), and the fluent settings.
#include <functional>
#include <memory>

#include "platform/tween/TweenCore.h"

namespace platform {

class TweenHandle {
 public:
  TweenHandle() = default;

  // Alive: not killed, not dropped, its targets still exist.
  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }
  bool IsPlaying() const;
  bool IsComplete() const;
  // One loop, or all of them (infinite for endless loops); the delay is not counted.
  double Duration(bool includeLoops = true) const;

  // With complete, it first jumps to its end and its OnComplete runs.
  void Kill(bool complete = false);
  void Complete();
  void Pause();
  void Play();
  // Back to the start values and playing again, delay included (for tweens kept with SetAutoKill(false)).
  void Restart();

  // Engine side: the timeline, empty once dead.
  std::shared_ptr<TweenCore> core() const;

 protected:
  explicit TweenHandle(const std::shared_ptr<TweenCore>& core) : core_(core) {}
  // The timeline if its settings may still change, for the fluent setters.
  TweenCore* Settable() const;
  // Playback controls are for top-level tweens; a nested one follows its sequence.
  std::shared_ptr<TweenCore> Controllable(const char* what) const;

 private:
  std::weak_ptr<TweenCore> core_;
};

template <class Self>
class TweenSettings : public TweenHandle {
 public:
  Self& SetEase(Ease ease) { return Set([&](TweenCore& c) { c.ease = ease; }); }
  Self& SetDelay(float seconds) { return Set([&](TweenCore& c) { c.delay = seconds < 0 ? 0 : seconds; }); }
  // loops: -1 without end; 0 counts as 1.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    return Set([&](TweenCore& c) {
      c.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
      c.loopType = type;
    });
  }
  // true: real time, running while the time scale is 0 (views that freeze the board).
  Self& SetUpdate(bool unscaledTime) { return Set([&](TweenCore& c) { c.unscaled = unscaledTime; }); }
  Self& SetAutoKill(bool autoKill) { return Set([&](TweenCore& c) { c.autoKill = autoKill; }); }
  // The end value is an offset from the start value.
  Self& SetRelative(bool relative = true) { return Set([&](TweenCore& c) { c.relative = relative; }); }
  // Ties the tween to one more object: Tweens::Kill(object) finds it and it dies with the object.
  Self& SetTarget(const Object& target) {
    return Set([&](TweenCore& c) { c.targets.emplace_back(const_cast<Object*>(&target)); });
  }
  Self& OnStart(std::function<void()> fn) { return Set([&](TweenCore& c) { c.onStart = std::move(fn); }); }
  Self& OnUpdate(std::function<void()> fn) { return Set([&](TweenCore& c) { c.onUpdate = std::move(fn); }); }
  Self& OnComplete(std::function<void()> fn) { return Set([&](TweenCore& c) { c.onComplete = std::move(fn); }); }

 protected:
  TweenSettings() = default;
  explicit TweenSettings(const std::shared_ptr<TweenCore>& core) : TweenHandle(core) {}

 private:
  template <class F>
  Self& Set(F&& apply) {
    if (TweenCore* c = Settable()) apply(*c);
    return static_cast<Self&>(*this);
  }
};

}  // namespace platform

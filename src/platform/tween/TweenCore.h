#pragma once
// The timeline every tween and sequence shares: delay, duration, loops, easing and callbacks, and a
// playhead that is moved to a time and fires what it passes on the way.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/engine/Ref.h"

namespace platform {

enum class LoopType { Restart, Yoyo };

class TweenCore {
 public:
  virtual ~TweenCore() = default;

  // Settings, read when the playhead moves; set them before the tween starts.
  float delay = 0;
  float duration = 0;  // one loop, seconds
  int loops = 1;       // -1: without end
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool relative = false;  // the end value is an offset from the start value
  bool autoKill = true;   // dropped once complete; otherwise kept for Restart
  bool unscaled = false;  // advanced by real time, also while the time scale is 0
  std::function<void()> onStart, onUpdate, onComplete;
  // The objects it writes to: it dies with the first of them.
  std::vector<Ref<Object>> targets;

  // State.
  bool playing = true;
  bool killed = false;
  bool nested = false;       // owned by a sequence, which moves its playhead
  int64_t createdFrame = 0;  // a tween starts moving in the frame after the one that made it
  double elapsed = 0;        // a top-level tween's playhead, delay included

  // Delay plus every loop; infinite for endless loops.
  double Span() const;
  bool begun() const { return begun_; }
  bool complete() const { return last_ >= Span(); }

  // Moves the playhead to t (delay included): the tween starts when t first passes the delay and
  // completes when t first reaches the end.
  void Goto(double t);
  // Settles at the end, or for endless loops at the end of the current loop.
  void Complete();
  // Back to the start values without callbacks; the next pass fires them again.
  virtual void Rewind();
  virtual void MarkKilled() { killed = true; }

  virtual bool TargetsAlive() const;
  // TargetsAlive, looked at again only once some object has been destroyed since it last held:
  // nothing dies without being counted, and a target given as an object is alive when added.
  bool TargetsStillAlive();
  // True when it writes to object, or to a component of object when that is a game object.
  virtual bool Animates(const Object& object) const;

 protected:
  // Captures the start values when the playhead first passes the delay.
  virtual void Begin() {}
  // Shows loop `loop` at eased progress e: 0 is the start, 1 the end; Back and Elastic overshoot.
  virtual void Render(int64_t loop, float e) = 0;
  void ResetPlayhead() { last_ = -1; }
  // A nested tween joined, whose targets may have died before: the next look is a full one.
  void TargetsChanged() { aliveAtDestroyedCount_ = UINT64_MAX; }

 private:
  bool begun_ = false;
  double last_ = -1;  // where the last Goto left the playhead; below zero before the first
  uint64_t aliveAtDestroyedCount_ = UINT64_MAX;  // Object::DestroyedCount() when TargetsAlive last held
};

}  // namespace platform

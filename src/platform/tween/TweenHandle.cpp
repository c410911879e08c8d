/*
 * Lets the game control a timeline without owning it. Each call locks the weak pointer through
 * core(), and a dead timeline turns the call into a no-op or an empty answer. Playback controls
 * also pass Controllable, which refuses nested tweens; settings do not.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/engine/Log.h"

namespace platform {

std::shared_ptr<TweenCore> TweenHandle::core() const {
  auto c = core_.lock();
  return c && !c->killed ? c : nullptr;
}

// A nested tween stays settable, but its sequence read Span when adding it, so a delay set later
// does not lengthen the sequence.
TweenCore* TweenHandle::Settable() const { return core().get(); }

std::shared_ptr<TweenCore> TweenHandle::Controllable(const char* what) const {
  auto c = core();
  if (c && c->nested) {
    Log::Warning("tween: {} of a tween inside a sequence is ignored; control the sequence", what);
    return nullptr;
  }
  return c;
}

bool TweenHandle::IsActive() const {
  auto c = core();
  return c && c->TargetsAlive();
}

bool TweenHandle::IsPlaying() const {
  auto c = core();
  return c && c->playing && !c->complete() && c->TargetsAlive();
}

bool TweenHandle::IsComplete() const {
  auto c = core();
  return c && c->complete();
}

double TweenHandle::Duration(bool includeLoops) const {
  auto c = core();
  if (!c) return 0;
  if (!includeLoops) return c->duration;
  return c->Span() - c->delay;
}

void TweenHandle::Kill(bool complete) {
  auto c = Controllable("Kill");
  if (!c) return;
  if (complete && c->TargetsAlive()) c->Complete();
  c->MarkKilled();
}

void TweenHandle::Complete() {
  auto c = Controllable("Complete");
  if (!c || !c->TargetsAlive()) return;
  c->Complete();
  // Goto leaves elapsed alone; without this a kept tween would jump back to its old time at the
  // next Update.
  c->elapsed = c->Span();
  if (c->autoKill) c->MarkKilled();
}

void TweenHandle::Pause() {
  if (auto c = Controllable("Pause")) c->playing = false;
}

void TweenHandle::Play() {
  if (auto c = Controllable("Play")) c->playing = true;
}

void TweenHandle::Restart() {
  auto c = Controllable("Restart");
  if (!c || !c->TargetsAlive()) return;
  c->Rewind();
  // Update steps from elapsed, which Rewind does not reset.
  c->elapsed = 0;
  c->playing = true;
}

}  // namespace platform

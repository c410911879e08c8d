#include "platform/tween/Tweens.h"

#include <algorithm>
#include <vector>

#include "platform/tween/TweenCore.h"
#include "platform/engine/Time.h"

namespace platform {

namespace {

struct Registry {
  std::vector<std::shared_ptr<TweenCore>> tweens;
  bool updating = false;  // dead tweens are dropped after the update, so its indexes hold
};

Registry& State() {
  static Registry registry;
  return registry;
}

bool Live(const TweenCore& t) { return !t.killed && !t.nested; }

void Drop() {
  Registry& r = State();
  if (r.updating) return;
  std::erase_if(r.tweens, [](const std::shared_ptr<TweenCore>& t) { return !Live(*t); });
}

}  // namespace

void Tweens::Add(std::shared_ptr<TweenCore> tween) {
  Registry& r = State();
  tween->createdFrame = Time::frameCount;
  r.tweens.push_back(std::move(tween));
}

void Tweens::Update() {
  Registry& r = State();
  auto& tweens = r.tweens;
  r.updating = true;
  // By index: callbacks may add tweens (they wait for the next frame) or kill any of them.
  for (size_t i = 0; i < tweens.size(); ++i) {
    // The list keeps it alive: nothing is dropped until the loop is over.
    TweenCore* t = tweens[i].get();
    if (!Live(*t)) continue;
    if (!t->TargetsStillAlive()) {
      t->MarkKilled();
      continue;
    }
    if (!t->playing || t->createdFrame == Time::frameCount || t->elapsed >= t->Span()) continue;
    double step = t->unscaled ? Time::unscaledDeltaTime : Time::deltaTime;
    if (step <= 0 && t->begun()) continue;
    t->elapsed += step;
    t->Goto(t->elapsed);
    if (t->elapsed >= t->Span() && t->autoKill) t->MarkKilled();
  }
  r.updating = false;
  Drop();
}

int Tweens::Kill(const Object& target, bool complete) {
  auto tweens = State().tweens;  // a completion callback may start new tweens
  int killed = 0;
  for (auto& t : tweens) {
    if (!Live(*t) || !t->Animates(target)) continue;
    if (complete && t->TargetsAlive()) t->Complete();
    t->MarkKilled();
    ++killed;
  }
  Drop();
  return killed;
}

void Tweens::KillAll(bool complete) {
  auto tweens = State().tweens;
  for (auto& t : tweens) {
    if (!Live(*t)) continue;
    if (complete && t->TargetsAlive()) t->Complete();
    t->MarkKilled();
  }
  Drop();
}

bool Tweens::IsTweening(const Object& target) {
  const auto& tweens = State().tweens;
  return std::any_of(tweens.begin(), tweens.end(),
                     [&](const std::shared_ptr<TweenCore>& t) { return Live(*t) && t->TargetsAlive() && t->Animates(target); });
}

void Tweens::Reset() { State().tweens.clear(); }

int Tweens::ActiveCount() {
  const auto& tweens = State().tweens;
  return static_cast<int>(std::count_if(tweens.begin(), tweens.end(),
                                        [](const std::shared_ptr<TweenCore>& t) { return Live(*t) && t->TargetsAlive(); }));
}

}  // namespace platform

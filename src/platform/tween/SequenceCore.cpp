/*
 * Turns the progress of one loop into playhead moves on the placed tweens and callbacks. Render
 * first plays out passes that a step jumped over, then Seek carries the children to the wanted
 * time; RewindChildren puts them back before the timeline plays from its start again. They share
 * playhead_ and pass_, and a callback may kill the sequence midway, so killed is tested again
 * between steps.
 */
#include "platform/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"

namespace platform {

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
  if (!tween || tween->killed || tween->nested || tween->begun() || tween.get() == this || begun()) {
    Log::Error("tween sequence: a tween that is dead, already started or already in a sequence cannot be added");
    return false;
  }
  // A nested tween needs an end for the sequence to have one.
  if (tween->loops < 0) {
    Log::Warning("tween sequence: a tween with endless loops plays once inside a sequence");
    tween->loops = 1;
  }
  // Nesting makes the registry let go of the tween at its next drop; from then on the item's
  // pointer keeps it alive.
  tween->nested = true;
  items_.push_back(Item{at, tween, nullptr});
  TargetsChanged();
  lastStart_ = at;
  duration = static_cast<float>(std::max<double>(duration, at + tween->Span()));
  return true;
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
  items_.push_back(Item{at, nullptr, std::move(callback)});
  duration = static_cast<float>(std::max<double>(duration, at));
}

void SequenceCore::Render(int64_t loop, float e) {
  if (loop < pass_) {
    RewindChildren();
    pass_ = 0;
  }
  // Passes skipped in one step still play to their end, so every callback of them fires.
  while (pass_ < loop && !killed) {
    // Going from pass 0 to loop 2, Yoyo seeks to the end, then back to 0 and rewinds; Restart
    // seeks to the end and rewinds, twice.
    bool forward = loopType == LoopType::Restart || pass_ % 2 == 0;
    Seek(forward ? duration : 0.0);
    if (loopType == LoopType::Restart || !forward) RewindChildren();
    ++pass_;
  }
  if (!killed) Seek(static_cast<double>(e) * duration);
}

void SequenceCore::Seek(double target) {
  if (target >= playhead_) {
    for (size_t i = 0; i < items_.size() && !killed; ++i) {
      Item& item = items_[i];
      if (item.callback) {
        // The open lower bound stops a callback at 2 from firing again when the playhead leaves 2;
        // a playhead of -1 lets one at 0 fire.
        if (playhead_ < item.start && item.start <= target) item.callback();
        continue;
      }
      if (item.start > target || item.start + item.tween->Span() < playhead_) continue;
      item.tween->Goto(target - item.start);
    }
  } else {
    for (size_t i = items_.size(); i-- > 0 && !killed;) {
      Item& item = items_[i];
      if (item.callback || item.start > playhead_ || item.start + item.tween->Span() < target) continue;
      item.tween->Goto(target - item.start);
    }
  }
  playhead_ = target;
}

// Reverse order, so that the first child writing a value leaves its start value.
void SequenceCore::RewindChildren() {
  for (size_t i = items_.size(); i-- > 0;)
    if (items_[i].tween) items_[i].tween->Rewind();
  playhead_ = -1;
}

// The base version would render progress 0, and that Seek would fire the callbacks placed at 0.
void SequenceCore::Rewind() {
  RewindChildren();
  pass_ = 0;
  ResetPlayhead();
}

void SequenceCore::MarkKilled() {
  killed = true;
  for (Item& item : items_)
    if (item.tween) item.tween->MarkKilled();
}

bool SequenceCore::TargetsAlive() const {
  if (!TweenCore::TargetsAlive()) return false;
  return std::all_of(items_.begin(), items_.end(), [](const Item& item) { return !item.tween || item.tween->TargetsAlive(); });
}

bool SequenceCore::Animates(const Object& object) const {
  if (TweenCore::Animates(object)) return true;
  return std::any_of(items_.begin(), items_.end(), [&](const Item& item) { return item.tween && item.tween->Animates(object); });
}

}  // namespace platform

/*
 * Builds a timeline through a chainable handle: each adding method passes its item to the
 * SequenceCore that Create registered with Tweens, placed by the core's own times or by the
 * caller's.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/SequenceCore.h"
#include "platform/engine/Log.h"

namespace platform {

Sequence Sequence::Create() {
  auto core = std::make_shared<SequenceCore>();
  Tweens::Add(core);
  return Sequence(core);
}

// Null when Settable gives no core or the sequence has begun; callers then add nothing but still
// return *this, so a chain goes on. The cast relies on the core being a SequenceCore, as Create
// makes it.
SequenceCore* Sequence::Editable() const {
  auto* s = static_cast<SequenceCore*>(Settable());
  if (s && s->begun()) {
    Log::Error("tween sequence: items cannot be added once it has started");
    return nullptr;
  }
  return s;
}

Sequence& Sequence::Append(const TweenHandle& tween) {
  if (SequenceCore* s = Editable()) s->Insert(s->duration, tween.core());
  return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
  if (SequenceCore* s = Editable()) s->Insert(s->lastStart(), tween.core());
  return *this;
}

// A negative time counts as 0, the start of the sequence.
Sequence& Sequence::Insert(float at, const TweenHandle& tween) {
  if (SequenceCore* s = Editable()) s->Insert(at < 0 ? 0 : at, tween.core());
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (SequenceCore* s = Editable()) s->InsertCallback(s->duration, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  if (SequenceCore* s = Editable()) s->InsertCallback(at < 0 ? 0 : at, std::move(callback));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (SequenceCore* s = Editable()) s->AddInterval(seconds < 0 ? 0 : seconds);
  return *this;
}

}  // namespace platform

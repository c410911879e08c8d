#pragma once
// A timeline of tweens, callbacks and pauses, played as one tween:
//   Sequence::Create().Append(Tween::LocalMoveX(t, 2.6f, 6)).Append(Tween::LocalMoveX(t, -2.6f, 6))
//       .SetLoops(-1);
// Added tweens leave the top level and follow the sequence (its time, loops and pauses); they
// start when the playhead reaches them. Callbacks run when the playhead passes them going forward.
// The sequence's own curve (Linear by default) eases the whole timeline.
#include <functional>

#include "platform/tween/Tween.h"

namespace platform {

class SequenceCore;

class Sequence : public TweenSettings<Sequence> {
 public:
  Sequence() = default;
  static Sequence Create();

  // At the end of the timeline.
  Sequence& Append(const TweenHandle& tween);
  // At the start of the last tween placed, running alongside it.
  Sequence& Join(const TweenHandle& tween);
  // At a time of the timeline; the timeline grows when the tween ends beyond it.
  Sequence& Insert(float at, const TweenHandle& tween);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);
  Sequence& AppendInterval(float seconds);

 private:
  explicit Sequence(const std::shared_ptr<TweenCore>& core) : TweenSettings(core) {}
  SequenceCore* Editable() const;
};

}  // namespace platform

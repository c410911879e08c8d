#pragma once
// A timeline of tweens and callbacks placed at times. Its playhead moves its children's playheads:
// forward in order, backward in reverse order, so that of two children writing one value the later
// one wins going forward and the earlier one's start comes back on a rewind.
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace platform {

class SequenceCore final : public TweenCore {
 public:
  SequenceCore() { ease = Ease::Linear; }

  // Places a tween at a time of one loop; false (and logged) when the tween cannot be nested.
  bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
  void InsertCallback(double at, std::function<void()> callback);
  // The end of the timeline (duration) is where Append puts the next item; Join puts it at the
  // start of the last tween placed.
  void AddInterval(double seconds) { duration += static_cast<float>(seconds); }
  double lastStart() const { return lastStart_; }

  void Rewind() override;
  void MarkKilled() override;
  bool TargetsAlive() const override;
  bool Animates(const Object& object) const override;

 protected:
  void Render(int64_t loop, float e) override;

 private:
  struct Item {
    double start = 0;
    std::shared_ptr<TweenCore> tween;  // or a callback
    std::function<void()> callback;
  };
  void Seek(double target);
  void RewindChildren();

  std::vector<Item> items_;
  double lastStart_ = 0;
  double playhead_ = -1;  // below zero at the start of a pass, before anything fired
  int64_t pass_ = 0;
};

}  // namespace platform

#pragma once
// Every running tween and sequence, advanced once a frame by the frame's tween stage (after the
// step sequences, before the animation stage and LateUpdate). Top-level tweens run in the order they were made, so of two
// tweens on one value the later one wins.
#include <memory>

namespace platform {

class Object;
class TweenCore;

class Tweens {
 public:
  // Kills every tween and sequence that writes to target (or to a component of it, when target is
  // a game object); with complete they first jump to their end. Returns how many were killed.
  static int Kill(const Object& target, bool complete = false);
  static void KillAll(bool complete = false);
  static bool IsTweening(const Object& target);
  // Live top-level tweens and sequences.
  static int ActiveCount();

  // Engine side: takes a new top-level timeline; it starts moving in the next frame.
  static void Add(std::shared_ptr<TweenCore> tween);
  // One frame: scaled tweens by Time::deltaTime, unscaled ones by Time::unscaledDeltaTime.
  static void Update();
  // Drops every tween without a callback (a test case ends).
  static void Reset();
};

}  // namespace platform

#pragma once
// The frame loop. One Tick is one frame, in a fixed order: time, input, fixed steps (physics and
// its callbacks), Start, Update, step sequences, tweens and animations, LateUpdate, render,
// end-of-frame sequences, scene loads and deferred destroys.
#include <functional>
#include <map>
#include <vector>

#include "platform/engine/Clock.h"

namespace platform {

class Behaviour;

enum class EnginePhase { Input, FixedStep, Animate, Render, EndOfFrame };

class Engine {
 public:
  static Engine& Instance();

  // The clock that drives frame time; the engine does not own it.
  void SetClock(Clock& clock);
  Clock& clock() const { return *clock_; }

  void Tick();

  // Subsystems plug into the phases of the frame; hooks of one phase run in the order added.
  int AddHook(EnginePhase phase, std::function<void()> hook);
  void RemoveHook(int id);
  // False once the hook was removed, also by Reset: subsystems that add theirs on first use check it.
  bool HasHook(int id) const;

  // Number of fixed steps run in this frame (0 when time stands still).
  int fixedStepsThisFrame() const { return fixedSteps_; }

  // Back to frame zero with no hooks, for tests.
  void Reset();

 private:
  Engine();
  void RunHooks(EnginePhase phase);

  SystemClock systemClock_;
  Clock* clock_;
  bool firstFrame_ = true;
  double lastSeconds_ = 0;
  double fixedAccumulator_ = 0;
  int fixedSteps_ = 0;
  int nextHookId_ = 1;
  std::map<EnginePhase, std::map<int, std::function<void()>>> hooks_;
  std::vector<Behaviour*> snapshot_;
};

}  // namespace platform

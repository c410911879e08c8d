#pragma once
// The frame loop. One Tick is one frame, and Tick calls its stages in their fixed order: time,
// input, interface events, the network, fixed steps (physics and its callbacks), Start, Update,
// step sequences, tweens, animation, LateUpdate, drawing, end-of-frame sequences, saving, scene
// loads and deferred destroys.
#include <functional>

#include "platform/engine/Clock.h"
#include "platform/engine/Coroutine.h"

namespace platform {

// The stages that live above the engine, in other parts of the engine layer. The start-up fills
// them; the run mode (window, headless, a test) gives input and drawing. An empty one is skipped.
struct FrameStages {
  std::function<void()> input;      // pointer and keys of this frame: the window's, a script's, a test's
  std::function<void()> interface;  // presses, clicks and drags on the interface's controls
  std::function<void()> network;    // HTTP transfers, then the services that wait on them
  std::function<void()> physics;    // one fixed step: the world's step, then its contact callbacks
  std::function<void()> tweens;
  std::function<void()> animation;  // skeletons, bone followers, clips, particles
  std::function<void()> drawing;
  std::function<void()> saving;     // the preferences and files written in this frame
};

class Engine {
 public:
  static Engine& Instance();

  // The clock that drives frame time; the engine does not own it.
  void SetClock(Clock& clock);
  Clock& clock() const { return *clock_; }

  FrameStages& stages() { return stages_; }

  void Tick();
  // True while a frame runs.
  bool ticking() const { return ticking_; }

  // Number of fixed steps run in this frame (0 when time stands still).
  int fixedStepsThisFrame() const { return fixedSteps_; }

  // Back to frame zero on the system clock with no stages.
  void Reset();

 private:
  Engine();
  void AdvanceTime();
  void RunFixedSteps();
  static void StartNewBehaviours();
  static void UpdateBehaviours();
  static void StepCoroutines(WaitPhase phase);
  static void LateUpdateBehaviours();
  static void Run(const std::function<void()>& stage);

  SystemClock systemClock_;
  Clock* clock_;
  FrameStages stages_;
  bool firstFrame_ = true;
  bool ticking_ = false;
  double lastSeconds_ = 0;
  double fixedAccumulator_ = 0;
  int fixedSteps_ = 0;
};

}  // namespace platform

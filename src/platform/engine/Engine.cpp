#include "platform/engine/Engine.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/BehaviourList.h"
#include "platform/engine/Check.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/TimeScaleHold.h"

namespace platform {

Engine& Engine::Instance() {
  static Engine engine;
  return engine;
}

Engine::Engine() : clock_(&systemClock_) {}

void Engine::SetClock(Clock& clock) {
  clock_ = &clock;
  // The last reading came from the old clock, so the next frame must not subtract it.
  firstFrame_ = true;
}

namespace {

// Under a full-screen cover only the cover's behaviours run; a cover may come up mid-frame.
bool Runs(const Behaviour& b) { return !Application::isCovered || b.RunsUnderCover(); }

}  // namespace

// A cover stands the game still from the stage it came up in: input, interface events, the
// network, drawing and saving go on; physics, the game's behaviours and sequences, tweens,
// animation and scene switches wait.
void Engine::Tick() {
  Check(!ticking_, "Engine::Tick was called from inside a frame");
  ticking_ = true;
  AdvanceTime();
  Run(stages_.input);
  Run(stages_.interface);
  Run(stages_.network);
  if (!Application::isCovered) RunFixedSteps();
  StartNewBehaviours();
  UpdateBehaviours();
  StepCoroutines(WaitPhase::Update);
  if (!Application::isCovered) {
    Run(stages_.tweens);
    Run(stages_.animation);
  }
  LateUpdateBehaviours();
  Run(stages_.drawing);
  StepCoroutines(WaitPhase::EndOfFrame);
  Run(stages_.saving);
  if (!Application::isCovered) SceneManager::Instance().Update();
  GameObject::FlushDestroyed();
  ticking_ = false;
}

void Engine::AdvanceTime() {
  double now = clock_->Seconds();
  double real = firstFrame_ ? 0.0 : std::max(0.0, now - lastSeconds_);
  firstFrame_ = false;
  lastSeconds_ = now;
  float step = std::min(static_cast<float>(real), Time::maximumDeltaTime);
  Time::realtimeSinceStartup += step;
  if (Application::isCovered) step = 0;
  Time::unscaledDeltaTime = step;
  Time::deltaTime = step * Time::timeScale;
  Time::unscaledTime += step;
  Time::time += Time::deltaTime;
  ++Time::frameCount;
}

void Engine::RunFixedSteps() {
  fixedAccumulator_ += Time::deltaTime;
  fixedSteps_ = 0;
  // Tiny epsilon: sixty frames of 1/60 s make exactly fifty steps of 0.02 s.
  while (fixedAccumulator_ + 1e-7 >= Time::fixedDeltaTime && fixedSteps_ < 16) {
    fixedAccumulator_ -= Time::fixedDeltaTime;
    ++fixedSteps_;
    Run(stages_.physics);
  }
  // At the cap the backlog is dropped, so a slow frame cannot load the following ones with ever
  // more steps.
  if (fixedSteps_ == 16) fixedAccumulator_ = 0;
}

// Each pass walks its own members only; the checks repeat the membership rules for a member whose
// object changed under the pass.
void Engine::StartNewBehaviours() {
  Behaviour::Members(FramePass::Start).ForEach([](Behaviour& b) {
    if (!b.started() && b.isActiveAndEnabled() && Runs(b)) b.RunStart();
  });
}

void Engine::UpdateBehaviours() {
  Behaviour::Members(FramePass::Update).ForEach([](Behaviour& b) {
    if (b.started() && b.isActiveAndEnabled() && Runs(b)) b.Update();
  });
}

void Engine::StepCoroutines(WaitPhase phase) {
  Behaviour::Members(FramePass::Coroutines).ForEach([phase](Behaviour& b) {
    if (b.HasCoroutines() && !b.IsDestroyed() && Runs(b)) b.StepCoroutines(phase);
  });
}

void Engine::LateUpdateBehaviours() {
  Behaviour::Members(FramePass::LateUpdate).ForEach([](Behaviour& b) {
    if (b.started() && b.isActiveAndEnabled() && Runs(b)) b.LateUpdate();
  });
}

void Engine::Run(const std::function<void()>& stage) {
  if (stage) stage();
}

void Engine::Reset() {
  Check(!ticking_, "the engine was reset from inside a frame");
  stages_ = {};
  firstFrame_ = true;
  fixedAccumulator_ = 0;
  clock_ = &systemClock_;
  Time::Reset();
  TimeScaleHold::ResetAll();
}

}  // namespace platform

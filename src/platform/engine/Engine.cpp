#include "platform/engine/Engine.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace platform {

Engine& Engine::Instance() {
  static Engine engine;
  return engine;
}

Engine::Engine() : clock_(&systemClock_) {}

void Engine::SetClock(Clock& clock) {
  clock_ = &clock;
  firstFrame_ = true;
}

int Engine::AddHook(EnginePhase phase, std::function<void()> hook) {
  int id = nextHookId_++;
  hooks_[phase][id] = std::move(hook);
  return id;
}

void Engine::RemoveHook(int id) {
  for (auto& [phase, list] : hooks_) list.erase(id);
}

bool Engine::HasHook(int id) const {
  for (auto& [phase, list] : hooks_)
    if (list.count(id)) return true;
  return false;
}

void Engine::RunHooks(EnginePhase phase) {
  auto it = hooks_.find(phase);
  if (it == hooks_.end()) return;
  // Copy: a hook may add or remove hooks.
  auto list = it->second;
  for (auto& [id, hook] : list) hook();
}

void Engine::Tick() {
  double now = clock_->Seconds();
  double real = firstFrame_ ? 0.0 : std::max(0.0, now - lastSeconds_);
  firstFrame_ = false;
  lastSeconds_ = now;
  float step = std::min(static_cast<float>(real), Time::maximumDeltaTime);
  Time::unscaledDeltaTime = step;
  Time::deltaTime = step * Time::timeScale;
  Time::unscaledTime += step;
  Time::time += Time::deltaTime;
  ++Time::frameCount;

  RunHooks(EnginePhase::Input);

  fixedAccumulator_ += Time::deltaTime;
  fixedSteps_ = 0;
  // Tiny epsilon: sixty frames of 1/60 s make exactly fifty steps of 0.02 s.
  while (fixedAccumulator_ + 1e-7 >= Time::fixedDeltaTime && fixedSteps_ < 16) {
    fixedAccumulator_ -= Time::fixedDeltaTime;
    ++fixedSteps_;
    RunHooks(EnginePhase::FixedStep);
  }
  if (fixedSteps_ == 16) fixedAccumulator_ = 0;

  // Behaviours made during a phase join from the next phase's snapshot on. One buffer serves every
  // phase, so a frame allocates nothing for it.
  auto each = [this](auto&& visit) {
    snapshot_.assign(Behaviour::All().begin(), Behaviour::All().end());
    for (Behaviour* b : snapshot_) visit(*b);
  };
  each([](Behaviour& b) {
    if (!b.started() && b.isActiveAndEnabled()) b.RunStart();
  });
  each([](Behaviour& b) {
    if (b.started() && b.isActiveAndEnabled()) b.Update();
  });
  each([](Behaviour& b) {
    if (b.HasCoroutines() && !b.IsDestroyed()) b.StepCoroutines(WaitPhase::Update);
  });

  RunHooks(EnginePhase::Animate);

  each([](Behaviour& b) {
    if (b.started() && b.isActiveAndEnabled()) b.LateUpdate();
  });

  RunHooks(EnginePhase::Render);

  each([](Behaviour& b) {
    if (b.HasCoroutines() && !b.IsDestroyed()) b.StepCoroutines(WaitPhase::EndOfFrame);
  });
  RunHooks(EnginePhase::EndOfFrame);

  SceneManager::Instance().Update();
  GameObject::FlushDestroyed();
}

void Engine::Reset() {
  hooks_.clear();
  firstFrame_ = true;
  fixedAccumulator_ = 0;
  clock_ = &systemClock_;
  Time::Reset();
}

}  // namespace platform

#include "platform/engine/Component.h"

#include <algorithm>

#include "platform/engine/BehaviourList.h"
#include "platform/engine/Check.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace platform {

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

void Component::DestroyDeferred() {
  if (auto* behaviour = dynamic_cast<Behaviour*>(this)) gameObject_->RemoveComponent(behaviour);
}

namespace {
std::vector<Behaviour*>& Registry() {
  static std::vector<Behaviour*> all;
  return all;
}
uint64_t nextCoroutineId = 1;
constexpr FramePass kPasses[] = {FramePass::Start, FramePass::Update, FramePass::LateUpdate, FramePass::Coroutines};
}  // namespace

Behaviour::Behaviour() { Registry().push_back(this); }

Behaviour::~Behaviour() {
  for (FramePass pass : kPasses) Leave(pass);
  auto& all = Registry();
  if (auto it = std::find(all.begin(), all.end(), this); it != all.end()) all.erase(it);
}

const std::vector<Behaviour*>& Behaviour::All() { return Registry(); }

BehaviourList& Behaviour::Members(FramePass pass) {
  // Never destroyed: behaviours of statics torn down at exit still leave them.
  static auto* lists = new BehaviourList[std::size(kPasses)];
  return lists[static_cast<size_t>(pass)];
}

void Behaviour::Join(FramePass pass) {
  if (joined_ & PassBit(pass)) return;
  joined_ |= PassBit(pass);
  Members(pass).Add(*this);
}

void Behaviour::Leave(FramePass pass) {
  if (!(joined_ & PassBit(pass))) return;
  joined_ &= ~PassBit(pass);
  Members(pass).Remove(*this);
}

// Members join before the call, so that one which disables itself in OnEnable leaves again.
void Behaviour::EnableIfDue() {
  if (!awoken_ || !enabled_ || enableCalled_ || IsDestroyed() || !gameObject().activeInHierarchy()) return;
  enableCalled_ = true;
  if (!started_) {
    // Start waits for the frame's Start pass, which lets in whoever needs it first.
    if (overrides_ != 0) Join(FramePass::Start);
  } else {
    if (Overrides(FramePass::Update)) Join(FramePass::Update);
    if (Overrides(FramePass::LateUpdate)) Join(FramePass::LateUpdate);
  }
  OnEnable();
}

void Behaviour::DisableIfEnabled() {
  if (!enableCalled_) return;
  enableCalled_ = false;
  Leave(FramePass::Start);
  Leave(FramePass::Update);
  Leave(FramePass::LateUpdate);
  OnDisable();
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && !IsDestroyed() && gameObject().activeInHierarchy() && awoken_;
}

void Behaviour::set_enabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (value)
    EnableIfDue();
  else
    DisableIfEnabled();
}

void Behaviour::RunStart() {
  started_ = true;
  Leave(FramePass::Start);
  if (enableCalled_) {
    if (Overrides(FramePass::Update)) Join(FramePass::Update);
    if (Overrides(FramePass::LateUpdate)) Join(FramePass::LateUpdate);
  }
  Start();
}

uint64_t Behaviour::StartCoroutine(Coroutine routine) {
  if (!routine.Valid()) return 0;
  Check(!IsDestroyed(), "a coroutine was started on a destroyed behaviour");
  if (!gameObject().activeInHierarchy()) {
    Log::Warning("Coroutine couldn't be started because the game object '{}' is inactive!", gameObject().name());
    return 0;
  }
  uint64_t id = nextCoroutineId++;
  ++stepping_;
  routine.RunFirstStep();
  --stepping_;
  // The first step may have ended the sequence or deactivated its own object.
  bool keep = !routine.Done() && gameObject().activeInHierarchy();
  if (keep) {
    coroutines_.push_back(Running{id, std::move(routine)});
    Join(FramePass::Coroutines);
  }
  ReapStopped();
  return keep ? id : 0;
}

void Behaviour::StopCoroutine(uint64_t id) {
  for (auto& r : coroutines_)
    if (r.id == id) r.stopped = true;
  ReapStopped();
}

void Behaviour::StopAllCoroutines() {
  for (auto& r : coroutines_) r.stopped = true;
  ReapStopped();
}

void Behaviour::ReapStopped() {
  // A sequence may stop itself (or its owner) from inside a step: its frame is freed only once
  // no step of this behaviour is running.
  if (stepping_ > 0) return;
  std::erase_if(coroutines_, [](const Running& r) { return r.stopped || r.routine.Done(); });
  if (coroutines_.empty()) Leave(FramePass::Coroutines);
}

void Behaviour::StepCoroutines(WaitPhase phase) {
  if (coroutines_.empty()) return;
  ++stepping_;
  // Index loop: a step may start new sequences on this behaviour.
  for (size_t i = 0; i < coroutines_.size(); ++i) {
    if (coroutines_[i].stopped) continue;
    // Move out while stepping so that a push_back from inside cannot invalidate it.
    Coroutine routine = std::move(coroutines_[i].routine);
    routine.Step(phase);
    coroutines_[i].routine = std::move(routine);
  }
  --stepping_;
  ReapStopped();
}

}  // namespace platform

#pragma once
// A subsystem's hook in one phase of the engine's frame, added on first use. Engine::Reset drops
// every hook, so the owner asks again whenever it gets new work.
#include <functional>

#include "platform/engine/Engine.h"

namespace platform {

class FrameHook {
 public:
  FrameHook(EnginePhase phase, std::function<void()> run) : phase_(phase), run_(std::move(run)) {}

  // Adds the hook when the engine does not hold it. True when it was (re)added: whatever the owner
  // kept from before an engine reset belongs to a finished run.
  bool Ensure() {
    Engine& engine = Engine::Instance();
    if (id_ != 0 && engine.HasHook(id_)) return false;
    id_ = engine.AddHook(phase_, run_);
    return true;
  }
  // For owners that go before the engine does.
  void Remove() {
    if (id_ != 0) Engine::Instance().RemoveHook(id_);
    id_ = 0;
  }

 private:
  EnginePhase phase_;
  std::function<void()> run_;
  int id_ = 0;
};

}  // namespace platform

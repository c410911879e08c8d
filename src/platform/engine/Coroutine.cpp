/*
 * Resumes a nested step sequence at its innermost unfinished coroutine, once that one's phase,
 * frame and condition all allow it.
 */
#include "platform/engine/Coroutine.h"

#include "platform/engine/Log.h"

namespace platform {

void Coroutine::promise_type::unhandled_exception() {
  // A failing step ends its sequence; the rest of the game goes on.
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Error("step sequence failed: {}", e.what());
  } catch (...) {
    Log::Error("step sequence failed");
  }
}

Coroutine::Handle Coroutine::Leaf() const {
  Handle h = handle_;
  while (h && h.promise().child && !h.promise().child.done()) h = h.promise().child;
  return h;
}

bool Coroutine::Step(WaitPhase phase) {
  if (Done()) return false;
  Handle leaf = Leaf();
  auto& p = leaf.promise();
  if (p.phase != phase) return false;
  // A wait begun in frame 10 is refused until frameCount is 11, even if its condition already
  // holds.
  if (phase == WaitPhase::Update && Time::frameCount <= p.waitFrame) return false;
  if (p.ready && !p.ready()) return false;
  // Cleared before resuming, because the step may set its next wait.
  p.ready = nullptr;
  p.child = {};
  leaf.resume();
  return true;
}

void Coroutine::RunFirstStep() {
  if (!Done()) handle_.resume();
}

}  // namespace platform

#pragma once
// Step sequences as C++20 coroutines. A Coroutine is started on an owner (a Behaviour); the engine
// resumes it once per frame when what it waits for is ready. Its first step runs at once.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "platform/engine/Time.h"

namespace platform {

enum class WaitPhase { Update, EndOfFrame };

class Coroutine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    // What the innermost step waits for; empty means "the next frame".
    std::function<bool()> ready;
    WaitPhase phase = WaitPhase::Update;
    int64_t waitFrame = -1;  // a wait never ends in the frame it began in, end of frame aside
    Handle child;            // the nested coroutine this one awaits
    std::coroutine_handle<> continuation;

    Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle h) noexcept {
        auto next = h.promise().continuation;
        return next ? next : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    void Wait(WaitPhase p, std::function<bool()> condition) {
      phase = p;
      ready = std::move(condition);
      waitFrame = Time::frameCount;
    }
  };

  Coroutine() = default;
  explicit Coroutine(Handle h) : handle_(h) {}
  Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Coroutine& operator=(Coroutine&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Coroutine() { Destroy(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }

  // The innermost coroutine of the await chain: the one whose wait decides.
  Handle Leaf() const;
  // Resumes the innermost step if its wait is over in this phase. Returns true if it ran.
  bool Step(WaitPhase phase);
  // Runs the first step, as starting a sequence does.
  void RunFirstStep();

  // Awaiting a coroutine runs its first step at once and resumes the awaiter when it ends.
  struct Awaiter {
    Handle inner;
    Handle outer{};
    bool await_ready() const noexcept { return !inner || inner.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept {
      outer = awaiting;
      inner.promise().continuation = outer;
      outer.promise().child = inner;
      return inner;
    }
    // The inner frame goes with its temporary once this returns: the awaiter must not keep it as
    // its child, or its next wait would be looked up there.
    void await_resume() noexcept {
      if (outer) outer.promise().child = {};
    }
  };
  Awaiter operator co_await() && { return Awaiter{handle_}; }
  Awaiter operator co_await() & { return Awaiter{handle_}; }

 private:
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Resume in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const { h.promise().Wait(WaitPhase::Update, nullptr); }
  void await_resume() const noexcept {}
};

// Resume once this many seconds of game (scaled) time have passed; stands still at time scale 0.
struct WaitForSeconds {
  explicit WaitForSeconds(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const {
    double target = Time::time + seconds;
    h.promise().Wait(WaitPhase::Update, [target] { return Time::time >= target - 1e-9; });
  }
  void await_resume() const noexcept {}
};

// Resume once this many seconds of real (unscaled) time have passed.
struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const {
    double target = Time::unscaledTime + seconds;
    h.promise().Wait(WaitPhase::Update, [target] { return Time::unscaledTime >= target - 1e-9; });
  }
  void await_resume() const noexcept {}
};

// Resume at the end of this frame, after rendering.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const { h.promise().Wait(WaitPhase::EndOfFrame, nullptr); }
  void await_resume() const noexcept {}
};

// Resume in the first later frame in which the predicate holds.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) { h.promise().Wait(WaitPhase::Update, std::move(predicate)); }
  void await_resume() const noexcept {}
};

}  // namespace platform

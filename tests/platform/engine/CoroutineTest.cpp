/*
 * Checks when coroutines started on a behaviour run, wait, nest and stop. Each test starts
 * sequences on a Host, steps frames or seconds, and reads counters or logs the sequences write
 * through references. The frame numbers and durations rest on the fixture's fixed step of 1/60 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Adds nothing to Behaviour; it only serves as an owner for sequences.
class Host : public Behaviour {};

class CoroutineTest : public testing_support::EngineFixture {
 protected:
  Host* MakeHost() { return GameObject::Create("host")->AddComponent<Host>(); }
};

// The counter is held by reference, so the caller's variable has to outlive the last step of the
// sequence.
Coroutine WaitGame(double seconds, int& done) {
  co_await WaitForSeconds(seconds);
  ++done;
}

Coroutine WaitReal(double seconds, int& done) {
  co_await WaitForSecondsRealtime(seconds);
  ++done;
}

TEST_F(CoroutineTest, FirstStepRunsAtOnceAndNextFrameWaitsOneFrame) {
  Host* host = MakeHost();
  std::vector<int64_t> frames;
  host->StartCoroutine([](std::vector<int64_t>& out) -> Coroutine {
    out.push_back(Time::frameCount);
    co_await NextFrame();
    out.push_back(Time::frameCount);
    co_await NextFrame();
    out.push_back(Time::frameCount);
  }(frames));
  // One entry before any frame was stepped: StartCoroutine itself runs the sequence up to its
  // first wait.
  ASSERT_EQ(frames.size(), 1u);
  Step(2);
  EXPECT_EQ(frames, (std::vector<int64_t>{0, 1, 2}));
}

TEST_F(CoroutineTest, GameTimeStopsAtTimeScaleZeroRealTimeDoesNot) {
  Host* host = MakeHost();
  int game = 0, real = 0;
  host->StartCoroutine(WaitGame(1.0, game));
  host->StartCoroutine(WaitReal(1.0, real));
  Time::timeScale = 0;
  StepSeconds(2.0);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
  Time::timeScale = 1;
  // The two seconds at scale 0 took nothing off the game wait, so all of its 1.0 s is left: 0.9 is
  // too little, 0.9 + 0.2 is enough.
  StepSeconds(0.9);
  EXPECT_EQ(game, 0);
  StepSeconds(0.2);
  EXPECT_EQ(game, 1);
}

TEST_F(CoroutineTest, WaitForSecondsEndsInTheFirstFrameAtOrPastItsTime) {
  Host* host = MakeHost();
  int done = 0;
  Step();
  host->StartCoroutine(WaitGame(0.5, done));
  // At 1/60 s a frame, 29 frames make about 0.483 s and the 30th reaches 0.5 s.
  Step(29);
  EXPECT_EQ(done, 0);
  Step(1);
  EXPECT_EQ(done, 1);
}

TEST_F(CoroutineTest, AwaitingAnotherSequenceResumesWhenItEnds) {
  Host* host = MakeHost();
  std::vector<std::string> log;
  auto inner = [](std::vector<std::string>& out) -> Coroutine {
    out.push_back("inner start");
    co_await WaitForSeconds(0.1);
    out.push_back("inner end");
  };
  // The inner sequence is a parameter, not a capture: a coroutine lambda's captures die with the
  // lambda object at the end of this statement, its parameters live in the coroutine frame.
  host->StartCoroutine([](auto inner, std::vector<std::string>& out) -> Coroutine {
    out.push_back("outer start");
    // Awaiting runs the inner sequence at once up to its own first wait, which is why "inner
    // start" is logged before any frame.
    co_await inner(out);
    out.push_back("outer waits");
    // Waits of its own after the inner sequence is gone, then a second inner sequence.
    co_await WaitForSeconds(0.1);
    co_await inner(out);
    out.push_back("outer end");
  }(inner, log));
  EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
  StepSeconds(0.15);
  EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer waits"}));
  // The outer wait ends near 0.2 s and the second inner one near 0.3 s; the total of 0.55 s leaves
  // room for frame rounding.
  StepSeconds(0.4);
  EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer waits", "inner start",
                                           "inner end", "outer end"}));
}

TEST_F(CoroutineTest, WaitUntilAndEndOfFrame) {
  Host* host = MakeHost();
  bool flag = false;
  int passed = 0, endOfFrame = 0;
  host->StartCoroutine([](bool& f, int& p) -> Coroutine {
    co_await WaitUntil([&f] { return f; });
    ++p;
  }(flag, passed));
  host->StartCoroutine([](int& e) -> Coroutine {
    co_await EndOfFrame();
    ++e;
  }(endOfFrame));
  // The condition stays false for three frames, while the end-of-frame wait is over within the
  // first and does not repeat.
  Step(3);
  EXPECT_EQ(passed, 0);
  EXPECT_EQ(endOfFrame, 1);
  flag = true;
  Step();
  EXPECT_EQ(passed, 1);
}

TEST_F(CoroutineTest, SequencesStopWhenTheOwnerIsDeactivatedOrDestroyed) {
  Host* a = MakeHost();
  Host* b = MakeHost();
  int doneA = 0, doneB = 0;
  a->StartCoroutine(WaitGame(0.1, doneA));
  b->StartCoroutine(WaitGame(0.1, doneB));
  a->gameObject().SetActive(false);
  // Destruction waits for the end of the frame, which still comes well before the 0.1 s wait is
  // over. From then on b must not be used, so only its counter is checked.
  Object::Destroy(b->gameObject());
  StepSeconds(0.5);
  // Reactivating does not revive a stopped sequence: doneA stays 0 although its time has long
  // passed.
  a->gameObject().SetActive(true);
  StepSeconds(0.5);
  EXPECT_EQ(doneA, 0);
  EXPECT_EQ(doneB, 0);
  EXPECT_FALSE(a->HasCoroutines());
}

TEST_F(CoroutineTest, InactiveOwnerCannotStartAndSelfDeactivationIsSafe) {
  Host* host = MakeHost();
  host->gameObject().SetActive(false);
  int done = 0;
  // An id of 0 means that nothing was started.
  EXPECT_EQ(host->StartCoroutine(WaitGame(0.1, done)), 0u);
  host->gameObject().SetActive(true);
  int after = 0;
  host->StartCoroutine([](Host* h, int& a) -> Coroutine {
    co_await NextFrame();
    // The running step is not cut off: it goes on to its next wait, so the first increment happens
    // and the second never does.
    h->gameObject().SetActive(false);
    ++a;
    co_await NextFrame();
    ++a;
  }(host, after));
  Step(3);
  EXPECT_EQ(after, 1);
}

TEST_F(CoroutineTest, StopCoroutineEndsOnlyThatSequence) {
  Host* host = MakeHost();
  int first = 0, second = 0;
  uint64_t id = host->StartCoroutine(WaitGame(0.1, first));
  host->StartCoroutine(WaitGame(0.1, second));
  // The id selects one sequence; the other has the same owner and the same wait and must still
  // finish.
  host->StopCoroutine(id);
  StepSeconds(0.3);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

}  // namespace

// Work handed to a thread of its own: the frames go on while it runs, its result is taken on the
// main loop, and on a manual clock it lands in the first frame after the start, however long it takes.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "platform/engine/BackgroundJob.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Empty because it only gives the coroutines a component to run on.
class Host : public Behaviour {};

// The worker fills in workThread and the coroutine the rest; a value of 0 means that no result has
// arrived yet.
struct Outcome {
  std::thread::id workThread, resultThread;
  int value = 0;
  int64_t frame = -1;
};

// Taking the job by value keeps it inside the coroutine across the wait. The outcome is only
// referred to, so it must outlive the coroutine.
Coroutine AwaitJob(BackgroundJob<int> job, Outcome& outcome) {
  co_await job.Wait();
  outcome.value = job.Take();
  outcome.resultThread = std::this_thread::get_id();
  outcome.frame = Time::frameCount;
}

class BackgroundJobTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    host = GameObject::Create("host")->AddComponent<Host>();
  }
  Host* host = nullptr;
};

}  // namespace

TEST_F(BackgroundJobTest, FramesGoOnWhileTheWorkRunsOnAnotherThread) {
  SystemClock system;
  // The work here ends only when the test lets it, after the five ticks. On the manual clock the
  // first frame would wait for it and never return, so the system clock is needed.
  Engine::Instance().SetClock(system);
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  Outcome outcome;
  host->StartCoroutine(AwaitJob(BackgroundJob<int>([&outcome, released] {
                                  outcome.workThread = std::this_thread::get_id();
                                  released.wait();
                                  return 42;
                                }),
                                outcome));
  int64_t before = Time::frameCount;
  for (int i = 0; i < 5; ++i) Engine::Instance().Tick();
  EXPECT_EQ(Time::frameCount, before + 5) << "a frame waited for the work";
  EXPECT_EQ(outcome.value, 0);
  release.set_value();
  // The deadline turns a result that never comes into a failed check instead of an endless loop.
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (outcome.value == 0 && std::chrono::steady_clock::now() < end) Engine::Instance().Tick();
  Engine::Instance().SetClock(clock);
  EXPECT_EQ(outcome.value, 42);
  EXPECT_NE(outcome.workThread, std::this_thread::get_id());
  EXPECT_EQ(outcome.resultThread, std::this_thread::get_id());
}

TEST_F(BackgroundJobTest, OnAManualClockTheResultLandsInTheNextFrame) {
  Outcome outcome;
  host->StartCoroutine(AwaitJob(BackgroundJob<int>([] {
                                  // The sleep makes the work outlast an ordinary frame, so the
                                  // result can be there after one step only if that frame waited
                                  // for it.
                                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
                                  return 7;
                                }),
                                outcome));
  int64_t started = Time::frameCount;
  Step();
  EXPECT_EQ(outcome.value, 7);
  EXPECT_EQ(outcome.frame, started + 1);
}

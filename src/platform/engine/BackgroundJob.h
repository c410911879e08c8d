#pragma once
// Pure work (decoding a downloaded picture) on a thread of its own, so that no frame waits for
// it; a step sequence awaits the job and takes its result on the main loop. The work must touch
// no game or engine state. On a manual clock the awaiting frame waits for the work instead, so a
// headless run lands each result in the same frame every time, as it does for HTTP transfers.
// Destroying an unfinished job waits for its work.
#include <chrono>
#include <future>
#include <memory>
#include <utility>

#include "platform/engine/Coroutine.h"

namespace platform {

// Whether frames wait for background work (a manual clock) rather than go on without it.
bool FramesWaitForBackgroundWork();

template <class T>
class BackgroundJob {
 public:
  template <class Work>
  explicit BackgroundJob(Work work)
      : result_(std::make_shared<std::future<T>>(std::async(std::launch::async, std::move(work)))) {}

  // For co_await in a step sequence.
  WaitUntil Wait() const {
    return WaitUntil([result = result_] {
      if (FramesWaitForBackgroundWork()) result->wait();
      return result->wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
  }
  // The result, once Wait is over.
  T Take() { return result_->get(); }

 private:
  std::shared_ptr<std::future<T>> result_;
};

}  // namespace platform

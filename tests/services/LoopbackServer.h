#pragma once
// An HTTP server on 127.0.0.1 with a free port, serving from its own thread while a test runs.
// Handlers that should hang wait for Release(), so stopping never waits out a long delay.
#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

class LoopbackServer {
 public:
  LoopbackServer() {
    // One request per connection: a kept-alive connection would hold stop() for its time-out.
    server.set_keep_alive_max_count(1);
    port_ = server.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server.listen_after_bind(); });
    // stop() before the thread has begun to listen does nothing, and the join would then wait for
    // ever: a quick test on a loaded machine hit that.
    while (!server.is_running()) std::this_thread::yield();
  }
  ~LoopbackServer() {
    Release();
    server.stop();
    thread_.join();
  }

  std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  // For handlers: blocks the server thread until Release() (or the server's end).
  void Hang() {
    std::unique_lock lock(mutex_);
    released_.wait(lock, [this] { return released; });
  }
  void Release() {
    {
      std::lock_guard lock(mutex_);
      released = true;
    }
    released_.notify_all();
  }

  httplib::Server server;

 private:
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool released = false;
};

// Sends body without announcing its length (chunked), as a streaming server does; stops when the
// client hangs up.
inline void SendChunked(httplib::Response& res, std::string body, const char* type) {
  auto shared = std::make_shared<std::string>(std::move(body));
  res.set_chunked_content_provider(type, [shared](size_t offset, httplib::DataSink& sink) {
    size_t size = std::min<size_t>(16 * 1024, shared->size() - offset);
    if (size > 0 && !sink.write(shared->data() + offset, size)) return false;
    if (offset + size == shared->size()) sink.done();
    return true;
  });
}

// Arrays nested depth deep: "[[[...]]]".
inline std::string NestedArrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

}  // namespace testing_support

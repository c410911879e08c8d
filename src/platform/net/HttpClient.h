#pragma once
// The transfers in flight, on one curl multi handle polled by the frame's network stage: requests
// complete on the main thread, before the step sequences of that frame run.
#include <map>

#include "platform/net/HttpRequest.h"

typedef void CURLM;

namespace platform {

class HttpClient {
 public:
  static HttpClient& Instance();

  void Add(HttpRequest& request);
  void Remove(HttpRequest& request);
  // Moves every transfer on without blocking and finishes those that completed.
  void Poll();
  size_t active() const { return active_.size(); }

 private:
  HttpClient();
  // Follows a finished redirect answer or ends the request when the rules refuse it; false when
  // the answer is not one to follow.
  bool Redirect(HttpRequest& request);

  CURLM* multi_;
  std::map<CURL*, HttpRequest*> active_;
};

}  // namespace platform

#pragma once
// One HTTP exchange over libcurl. Sent requests are driven by HttpClient, which polls every
// transfer once per frame on the main loop, so nothing blocks and callbacks stay on the main
// thread. A step sequence waits with co_await request->Wait(). Destroying the request (or the
// sequence that holds it) aborts a transfer still in flight.
#include <map>
#include <memory>
#include <string>

#include "platform/engine/Coroutine.h"

typedef void CURL;
struct curl_slist;

namespace platform {

class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
 public:
  enum class Result { InProgress, Success, ConnectionError, ProtocolError };

  static std::shared_ptr<HttpRequest> Get(const std::string& url);
  static std::shared_ptr<HttpRequest> Post(const std::string& url, std::string body);
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  // The time-out of a request that sets none.
  static constexpr double kDefaultTimeoutSeconds = 30;
  static constexpr int kMaxRedirects = 5;
  // The answer body a request that sets no cap of its own takes.
  static constexpr size_t kDefaultMaxBodyBytes = size_t{1} << 20;

  void SetRequestHeader(const std::string& name, const std::string& value);
  // Whole transfer, connection and redirects included. Every request has one: a value of 0 or
  // below is refused with a warning and the default is kept.
  void SetTimeout(double seconds);
  // The largest answer body taken. A longer one, announced or streamed (chunked bodies too), stops
  // the transfer there and ends the request as a protocol error that says so.
  void SetMaxBodyBytes(size_t bytes) { maxBodyBytes_ = bytes; }
  bool bodyTooLarge() const { return bodyTooLarge_; }
  // Redirects are followed only to https addresses, and only on the same host (and port) when
  // the request carries a body or a "Token" header, so neither ever reaches another host or
  // travels in plain text. A redirect that breaks the rule ends the request as a protocol error.
  void Send();

  bool isDone() const { return result_ != Result::InProgress; }
  Result result() const { return result_; }
  long responseCode() const { return responseCode_; }
  const std::string& text() const { return body_; }
  // What went wrong for a connection or protocol error (curl's text, the HTTP status, the cap).
  const std::string& error() const { return error_; }
  // The header of the final response, matched without regard to case; empty when absent.
  std::string GetResponseHeader(const std::string& name) const;
  const std::string& url() const { return url_; }

  // For co_await in a step sequence.
  WaitUntil Wait() const;

 private:
  friend class HttpClient;
  HttpRequest(std::string method, std::string url, std::string body);
  void Finish(int curlCode);
  // The address a finished 3xx answer points to, when the rules allow following it; why not
  // otherwise (empty when the answer is not a redirect).
  std::string RedirectTarget(std::string& refused) const;
  // Starts the same request again at url, with the time left; false when none is left.
  bool Restart(const std::string& url);
  static size_t OnBody(char* data, size_t size, size_t count, void* self);
  static size_t OnHeader(char* data, size_t size, size_t count, void* self);

  // Header names carry no case: "token" and "Token" are one header.
  struct NameLess {
    bool operator()(const std::string& a, const std::string& b) const;
  };

  std::string method_, url_, upload_;
  std::map<std::string, std::string, NameLess> requestHeaders_;
  double timeoutSeconds_ = kDefaultTimeoutSeconds;
  size_t maxBodyBytes_ = kDefaultMaxBodyBytes;
  bool bodyTooLarge_ = false;
  double spentSeconds_ = 0;  // by the answers before the last redirect
  int redirects_ = 0;
  CURL* easy_ = nullptr;
  curl_slist* headerList_ = nullptr;
  Result result_ = Result::InProgress;
  long responseCode_ = 0;
  std::string body_, error_;
  std::map<std::string, std::string> responseHeaders_;  // lower-case names
  bool sent_ = false;
};

}  // namespace platform

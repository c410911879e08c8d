#include "HttpRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "platform/net/HttpClient.h"

namespace platform {
namespace {
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
}  // namespace

std::shared_ptr<HttpRequest> HttpRequest::Get(const std::string& url) {
  return std::shared_ptr<HttpRequest>(new HttpRequest("GET", url, {}));
}

std::shared_ptr<HttpRequest> HttpRequest::Post(const std::string& url, std::string body) {
  return std::shared_ptr<HttpRequest>(new HttpRequest("POST", url, std::move(body)));
}

HttpRequest::HttpRequest(std::string method, std::string url, std::string body)
    : method_(std::move(method)), url_(std::move(url)), upload_(std::move(body)) {
  HttpClient::Instance();  // curl's global set-up comes first
  easy_ = curl_easy_init();
}

HttpRequest::~HttpRequest() {
  HttpClient::Instance().Remove(*this);
  curl_easy_cleanup(easy_);
  curl_slist_free_all(headerList_);
}

void HttpRequest::SetRequestHeader(const std::string& name, const std::string& value) { requestHeaders_[name] = value; }

void HttpRequest::Send() {
  if (sent_) return;
  sent_ = true;
  curl_easy_setopt(easy_, CURLOPT_URL, url_.c_str());
  curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds_ * 1000));
  curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &HttpRequest::OnBody);
  curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &HttpRequest::OnHeader);
  curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
  if (method_ == "POST") {
    curl_easy_setopt(easy_, CURLOPT_POST, 1L);
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, upload_.data());
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload_.size()));
  }
  // No "Expect: 100-continue" round trip for the small bodies sent here.
  headerList_ = curl_slist_append(headerList_, "Expect:");
  for (auto& [name, value] : requestHeaders_)
    headerList_ = curl_slist_append(headerList_, (name + ": " + value).c_str());
  curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_);
  HttpClient::Instance().Add(*this);
}

size_t HttpRequest::OnBody(char* data, size_t size, size_t count, void* self) {
  static_cast<HttpRequest*>(self)->body_.append(data, size * count);
  return size * count;
}

size_t HttpRequest::OnHeader(char* data, size_t size, size_t count, void* self) {
  auto* request = static_cast<HttpRequest*>(self);
  std::string line(data, size * count);
  // A new status line (after a redirect or an interim response) starts a new set of headers.
  if (line.rfind("HTTP/", 0) == 0) request->responseHeaders_.clear();
  size_t colon = line.find(':');
  if (colon != std::string::npos) {
    std::string value = line.substr(colon + 1);
    size_t first = value.find_first_not_of(" \t");
    size_t last = value.find_last_not_of(" \t\r\n");
    value = first == std::string::npos ? std::string() : value.substr(first, last - first + 1);
    request->responseHeaders_[Lower(line.substr(0, colon))] = value;
  }
  return size * count;
}

void HttpRequest::Finish(int curlCode) {
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &responseCode_);
  if (curlCode != CURLE_OK) {
    result_ = Result::ConnectionError;
    error_ = curl_easy_strerror(static_cast<CURLcode>(curlCode));
  } else if (responseCode_ >= 400) {
    result_ = Result::ProtocolError;
    error_ = "HTTP " + std::to_string(responseCode_);
  } else {
    result_ = Result::Success;
  }
}

std::string HttpRequest::GetResponseHeader(const std::string& name) const {
  auto it = responseHeaders_.find(Lower(name));
  return it == responseHeaders_.end() ? std::string() : it->second;
}

WaitUntil HttpRequest::Wait() const {
  std::weak_ptr<const HttpRequest> self = weak_from_this();
  return WaitUntil([self] {
    auto request = self.lock();
    return !request || request->isDone();
  });
}

}  // namespace platform

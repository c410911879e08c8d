/*
 * Runs one HTTP exchange on a curl easy handle that the object owns from construction to
 * destruction. Send turns the collected settings into curl options and hands the request to
 * HttpClient; from then on curl calls OnHeader and OnBody as data arrives, and these fill the
 * response headers and the body. For a redirect answer, RedirectTarget judges the new address and
 * Restart prepares the same handle for it. Finish settles the result and the error text, and that
 * ends any Wait. Headers, time-out and body cap are read into curl in Send, so they have to be set
 * before it.
 */
#include "platform/net/HttpRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

#include "platform/engine/Log.h"

#include "platform/net/HttpClient.h"

namespace platform {
namespace {
// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char above 127 can be.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
}  // namespace

bool HttpRequest::NameLess::operator()(const std::string& a, const std::string& b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) < std::tolower(y);
  });
}

// The constructor is private, so std::make_shared cannot reach it. Wait needs the shared ownership
// set up here.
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

// The handle leaves the multi handle before it is cleaned up, and the header list goes last
// because the handle still points to it.
HttpRequest::~HttpRequest() {
  HttpClient::Instance().Remove(*this);
  curl_easy_cleanup(easy_);
  curl_slist_free_all(headerList_);
}

// Setting a name again replaces the value but keeps the first spelling: "token" followed by
// "Token" is sent as "token" with the second value.
void HttpRequest::SetRequestHeader(const std::string& name, const std::string& value) {
  requestHeaders_.insert_or_assign(name, value);
}

void HttpRequest::SetTimeout(double seconds) {
  // Written as a negation so that NaN, which fails every comparison, is refused as well.
  if (!(seconds > 0)) {
    Log::Warning("{} {}: a time-out of {} s is refused; {} s is used", method_, url_, seconds, timeoutSeconds_);
    return;
  }
  timeoutSeconds_ = seconds;
}

void HttpRequest::Send() {
  // A request runs once; further calls do nothing.
  if (sent_) return;
  sent_ = true;
  curl_easy_setopt(easy_, CURLOPT_URL, url_.c_str());
  curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
  // The bundle of trusted authorities can be replaced as for other OpenSSL programs (a private
  // authority of a test or company network); verification itself always stays on.
  if (const char* authorities = std::getenv("SSL_CERT_FILE"); authorities && *authorities)
    curl_easy_setopt(easy_, CURLOPT_CAINFO, authorities);
  // Redirects are followed here, not by curl, which would carry the headers and a 307's body to
  // any host it is sent to.
  curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
  // curl takes 0 as no time-out at all, so a tiny value is raised to 1 ms: 0.0004 s gives 0.4,
  // which truncates to 0 and becomes 1.
  curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeoutSeconds_ * 1000)));
  // An announced length beyond the cap is refused before any of the body comes; a streamed one is
  // stopped in OnBody.
  curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes_));
  curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &HttpRequest::OnBody);
  curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &HttpRequest::OnHeader);
  curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
  if (method_ == "POST") {
    curl_easy_setopt(easy_, CURLOPT_POST, 1L);
    // curl keeps this pointer without copying the bytes, so upload_ must stay unchanged while the
    // transfer runs. The explicit size lets the body contain zero bytes.
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, upload_.data());
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload_.size()));
  }
  // No "Expect: 100-continue" round trip for the small bodies sent here.
  headerList_ = curl_slist_append(headerList_, "Expect:");
  // curl_slist_append copies the text, so the temporary string may go at once.
  for (auto& [name, value] : requestHeaders_)
    headerList_ = curl_slist_append(headerList_, (name + ": " + value).c_str());
  curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_);
  HttpClient::Instance().Add(*this);
}

size_t HttpRequest::OnBody(char* data, size_t size, size_t count, void* self) {
  auto* request = static_cast<HttpRequest*>(self);
  size_t bytes = size * count;
  // Compares with the room left, so no sum can overflow. With a cap of 1048576 and 1048000 bytes
  // held, a chunk of 576 fits and one of 577 is dropped whole.
  if (bytes > request->maxBodyBytes_ - request->body_.size()) {
    request->bodyTooLarge_ = true;
    return 0;  // curl ends the transfer with a write error
  }
  request->body_.append(data, bytes);
  return bytes;
}

// curl passes one header line per call, without a terminating zero. "Content-Type: text/html" is
// stored as "content-type" with the value "text/html"; the split is at the first colon, so later
// ones stay in the value. A repeated header keeps its last value, and lines without a colon, such
// as the closing blank one, store nothing.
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

namespace {

struct UrlParts {
  std::string scheme, host, port;
};

// Splits an address for comparison, with scheme and host in lower case. A missing port is filled
// in from the scheme, so an https address with no port equals one that says 443. Empty when curl
// cannot parse the address.
std::optional<UrlParts> Parts(const std::string& url) {
  CURLU* handle = curl_url();
  std::optional<UrlParts> parts;
  if (curl_url_set(handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char *scheme = nullptr, *host = nullptr, *port = nullptr;
    if (curl_url_get(handle, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(handle, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl_url_get(handle, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK)
      parts = UrlParts{Lower(scheme), Lower(host), port};
    // Strings that were not fetched are still null, which curl_free accepts.
    curl_free(scheme);
    curl_free(host);
    curl_free(port);
  }
  curl_url_cleanup(handle);
  return parts;
}

}  // namespace

// Reads responseCode_, which must already hold this answer's status. An empty return with refused
// also empty means there is nothing to follow: another status, a 304, or no Location header.
std::string HttpRequest::RedirectTarget(std::string& refused) const {
  if (responseCode_ < 300 || responseCode_ >= 400 || responseCode_ == 304) return {};
  char* location = nullptr;
  // curl gives the address already resolved to an absolute one and keeps ownership of the string,
  // hence the copy below.
  curl_easy_getinfo(easy_, CURLINFO_REDIRECT_URL, &location);
  if (!location) return {};
  std::string target = location;
  auto to = Parts(target);
  auto from = Parts(url_);
  // The lookup ignores case, so "token" counts too. For such a request, a move from http to https
  // on the same host is refused as well when default ports are used, since 80 differs from 443.
  bool secret = !upload_.empty() || requestHeaders_.contains("Token");
  if (!to || !from)
    refused = "the redirect to " + target + " cannot be read";
  else if (to->scheme != "https")
    refused = "the redirect to " + target + " is not https";
  else if (secret && (to->host != from->host || to->port != from->port))
    refused = "the redirect to " + target + " leaves the host while the request carries a body or a token";
  else if (redirects_ >= kMaxRedirects)
    refused = "more than " + std::to_string(kMaxRedirects) + " redirects";
  return refused.empty() ? target : std::string();
}

// The time-out covers the whole chain: with 30 s allowed and 12 s spent on earlier answers, the
// next transfer gets 18 s. Headers and callbacks stay set on the handle; the redirect answer's own
// body and headers are dropped.
bool HttpRequest::Restart(const std::string& url) {
  curl_off_t spent = 0;
  curl_easy_getinfo(easy_, CURLINFO_TOTAL_TIME_T, &spent);
  spentSeconds_ += static_cast<double>(spent) / 1e6;
  double left = timeoutSeconds_ - spentSeconds_;
  if (left <= 0) return false;
  ++redirects_;
  url_ = url;
  body_.clear();
  responseHeaders_.clear();
  // 301, 302 and 303 turn a POST into a GET, as browsers do; 307 and 308 repeat it.
  if (method_ == "POST" && responseCode_ != 307 && responseCode_ != 308) {
    method_ = "GET";
    // With the body gone, later redirects are judged on the token header alone.
    upload_.clear();
    curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
  }
  curl_easy_setopt(easy_, CURLOPT_URL, url_.c_str());
  curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(left * 1000)));
  return true;
}

// The cap is tested first because a transfer stopped by OnBody arrives here as a curl write error
// and would otherwise count as a connection error. An HTTP error keeps its body for text(), an
// oversized answer does not. Any status below 400 is a success, 304 included.
void HttpRequest::Finish(int curlCode) {
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &responseCode_);
  if (bodyTooLarge_ || curlCode == CURLE_FILESIZE_EXCEEDED) {
    bodyTooLarge_ = true;
    body_.clear();
    result_ = Result::ProtocolError;
    error_ = "the answer is larger than " + std::to_string(maxBodyBytes_) + " bytes; the transfer was stopped";
  } else if (curlCode != CURLE_OK) {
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

// The condition holds only a weak reference, so waiting does not keep the request alive, and the
// wait also ends when the request is destroyed. A request that was never sent stays in progress.
WaitUntil HttpRequest::Wait() const {
  std::weak_ptr<const HttpRequest> self = weak_from_this();
  return WaitUntil([self] {
    auto request = self.lock();
    return !request || request->isDone();
  });
}

}  // namespace platform

#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace platform {

HttpClient& HttpClient::Instance() {
  // Never destroyed: services that are statics themselves may still hold a request at exit, and
  // its end removes it from here.
  static HttpClient* client = new HttpClient;
  return *client;
}

HttpClient::HttpClient() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

void HttpClient::Add(HttpRequest& request) {
  curl_multi_add_handle(multi_, request.easy_);
  active_[request.easy_] = &request;
}

void HttpClient::Remove(HttpRequest& request) {
  if (active_.erase(request.easy_)) curl_multi_remove_handle(multi_, request.easy_);
}

bool HttpClient::Redirect(HttpRequest& request) {
  curl_easy_getinfo(request.easy_, CURLINFO_RESPONSE_CODE, &request.responseCode_);
  std::string refused;
  std::string target = request.RedirectTarget(refused);
  if (!refused.empty()) {
    Log::Warning("{} {}: {}; not followed", request.method_, request.url_, refused);
    request.result_ = HttpRequest::Result::ProtocolError;
    request.error_ = refused;
    return true;
  }
  if (target.empty()) return false;
  if (!request.Restart(target)) {
    request.result_ = HttpRequest::Result::ConnectionError;
    request.error_ = "timed out while following redirects";
    return true;
  }
  Add(request);
  return true;
}

void HttpClient::Poll() {
  if (active_.empty()) return;
  int running = 0;
  curl_multi_perform(multi_, &running);
  // On a manual clock frames take no real time, so a transfer would end in whichever frame the
  // machine's speed put it: settle every transfer now, so that its outcome lands in a fixed frame
  // and a headless run replays frame for frame. The game's requests all carry a time-out.
  if (dynamic_cast<const ManualClock*>(&Engine::Instance().clock()))
    while (running > 0) {
      curl_multi_poll(multi_, nullptr, 0, 100, nullptr);
      curl_multi_perform(multi_, &running);
    }
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    auto it = active_.find(message->easy_handle);
    if (it == active_.end()) continue;
    HttpRequest* request = it->second;
    CURLcode code = message->data.result;
    Remove(*request);
    if (code == CURLE_OK && Redirect(*request)) continue;
    request->Finish(code);
  }
}

}  // namespace platform

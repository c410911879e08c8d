#include "data/GlobalConfigData.h"

#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"

namespace {

std::string Expand(const std::string& text) {
  std::string out;
  size_t at = 0;
  while (true) {
    size_t open = text.find("${", at);
    size_t close = open == std::string::npos ? std::string::npos : text.find('}', open);
    if (close == std::string::npos) return out + text.substr(at);
    std::string key = text.substr(open + 2, close - open - 2);
    out += text.substr(at, open - at);
    if (platform::Settings::Instance().IsAddress(key)) {
      out += platform::Settings::Instance().GetString(key);
    } else {
      // Only addresses go into an endpoint: a key or an identifier would travel in the URL and
      // into the log.
      platform::Log::Warning("GlobalConfigData: an endpoint names the setting \"{}\", which is not an address setting; "
                             "it is left unexpanded", key);
      out += text.substr(open, close + 1 - open);
    }
    at = close + 1;
  }
}

}  // namespace

void GlobalConfigData::ExpandSettings() {
  authUrl = Expand(authUrl);
  dataUrl = Expand(dataUrl);
  serverTableUrl = Expand(serverTableUrl);
}

#include "OsBridge.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <vector>

#include "platform/engine/Log.h"

extern char** environ;

namespace platform {
namespace {

OsBridge::UrlOpener& Opener() {
  static OsBridge::UrlOpener opener;
  return opener;
}

// Children started earlier; collected without waiting so none stays a zombie for long and the
// frame never blocks on a browser.
std::vector<pid_t>& Started() {
  static std::vector<pid_t> started;
  return started;
}

void ReapFinished() {
  std::erase_if(Started(), [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace

bool OsBridge::OpenURL(const std::string& url) {
  if (url.empty()) {
    Log::Error("OpenURL: empty address");
    return false;
  }
  if (Opener()) return Opener()(url);
  return SpawnXdgOpen(url);
}

void OsBridge::SetUrlOpener(UrlOpener opener) { Opener() = std::move(opener); }

bool OsBridge::SpawnXdgOpen(const std::string& url) {
  ReapFinished();
  std::string program = "xdg-open";
  std::string address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  int error = ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ);
  if (error != 0) {
    Log::Error("OpenURL: cannot start xdg-open for {}: {}", url, std::strerror(error));
    return false;
  }
  Started().push_back(pid);
  return true;
}

}  // namespace platform

#pragma once
// Calls into the host system. Addresses (web pages, the store page, "mailto:") open with the
// desktop's default handler through xdg-open, started directly, never through a shell. Toasts,
// which the desktop has no system form of, are drawn by the engine over everything.
#include <functional>
#include <string>

namespace platform {

class OsBridge {
 public:
  // Returns whether the address was handed to the system.
  using UrlOpener = std::function<bool(const std::string& url)>;

  // Opens an http, https or mailto url with the default handler; other schemes are refused.
  // Failures are logged.
  static bool OpenURL(const std::string& url);

  // Replaces the opener, so tests can record addresses; an empty function restores xdg-open.
  static void SetUrlOpener(UrlOpener opener);

  static constexpr const char* kToastObjectName = "SystemToast";
  static constexpr float kLongToastSeconds = 3.5f;
  // Shows message near the bottom of the screen for a long toast's time of real time, above
  // every canvas and without catching touches; a new toast replaces the one showing.
  static void MakeToast(const std::string& message);

 private:
  static bool SpawnXdgOpen(const std::string& url);
};

}  // namespace platform

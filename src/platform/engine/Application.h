#pragma once
// What the game knows of its host: identity from the settings, the data folder, frame rate,
// focus and pause, quitting; and the screen it draws on.
#include <filesystem>
#include <string>

namespace platform {

struct Application {
  static inline std::string productName = "pegdrop";
  static inline std::string identifier;  // package identifier
  static inline std::string version;
  static inline std::string platform = "Linux";
  static inline std::filesystem::path persistentDataPath;
  static inline int targetFrameRate = -1;
  static inline bool isFocused = true;
  // A window on the desktop: keys and a mouse, where a phone (or a headless run standing in for one)
  // has a touch screen only.
  static inline bool hasKeyboard = false;
  // A full-screen cover of a service (an advert) is up. The game stands still under it as an app
  // under another activity does: game time and the game's real time stand, and no behaviour but
  // the cover's own runs (Engine::Tick).
  static inline bool isCovered = false;
  static inline bool quitRequested = false;
  // Why the run cannot go on (a damaged table package, say); empty while all is well.
  static inline std::string failure;

  // Reads productName, packageId and version from the settings.
  static void LoadIdentity();
  // The data folder: the override when given, else the per-user data folder (XDG data home).
  static void SetDataFolder(const std::filesystem::path& overrideFolder);
  static void Quit() { quitRequested = true; }
  // Ends the run as failed; the program reports the reason and exits non-zero.
  static void Fail(std::string reason) {
    failure = std::move(reason);
    quitRequested = true;
  }
  // Tells every behaviour, as the window or the system reports it.
  static void SendFocus(bool hasFocus);
  // The window is hidden (or shown again). Behaviours hear OnApplicationPause when the game
  // becomes paused, hidden or covered, and again when it is neither.
  static void SendPause(bool paused);
  static void SetCovered(bool covered);
};

struct Screen {
  static constexpr int NeverSleep = -1;
  static inline int width = 1080;
  static inline int height = 1920;
  static inline float dpi = 420;
  static inline int sleepTimeout = -2;  // the system's own setting until the game asks
};

}  // namespace platform

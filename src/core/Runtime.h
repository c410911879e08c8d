#pragma once
// The process around the game: one boot, shared by the program, the tests, the benchmarks, the
// fuzz targets and the simulator, so that each runs the game as the program does; and one reset
// that takes the process back to before the boot, between test cases.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

namespace platform {
class Clock;
class WallClock;
}  // namespace platform

namespace QvGame {

struct BootOptions {
  std::filesystem::path assets;        // searched before the shipped resources; may be empty
  std::filesystem::path settingsFile;  // its keys override the shipped settings; may be empty
  nlohmann::json settings = nlohmann::json::object();  // applied last (tools and tests)
  std::filesystem::path dataDir;       // empty: the per-user data folder
  std::optional<uint32_t> seed;
  int screenWidth = 1080;
  int screenHeight = 1920;
  platform::Clock* clock = nullptr;     // the system clock when none
  platform::WallClock* wall = nullptr;  // the system's when none
};

// SettingsUnusable: the shipped settings are missing, or a settings file cannot be read as a JSON object.
enum class BootResult { Ok, SettingsUnusable, DataFolderNotWritable, DataFolderInUse };

class Runtime {
 public:
  // Everything before the first frame: resources, settings, identity, data folder, preferences,
  // project settings, random seed, screen, clocks, and the stages of the frame. Input, interface
  // events and drawing are the run mode's (UseInput, the renderer).
  static BootResult Boot(const BootOptions& options);
  // The pointer and keys come from poll, and the interface sees them, once a frame.
  static void UseInput(std::function<void()> poll);
  // Tears the scenes down and forgets what the process kept of a run: the view stack, the bus's
  // listeners, the registry and the services made on first use, the advert facade, the remote
  // values, the language, tweens, animations, the services' requests, the engine's clock, time
  // scale and stages, and the files' queued writes (dropped, not written).
  static void Reset();
  // The game as a new process would find it on the same data folder: the files of this run are
  // written and synced (a folder kept in memory stays, as the disk would), the process is reset
  // and booted again with options. The caller then starts the framework and loads a scene.
  static BootResult Restart(const BootOptions& options);
  // A part of the game above this layer that keeps process-wide state adds how it is forgotten;
  // every later reset calls it (once however often it is added).
  static void AddReset(void (*forget)());

 private:
  static void ForgetRun();
};

}  // namespace QvGame

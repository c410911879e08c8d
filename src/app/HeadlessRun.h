#pragma once
// A headless run of the game on the manual clock with scripted input: the program's --headless
// mode and the explorer's sessions, which play through this same loop so that a script the
// explorer writes replays exactly in the program. Restarts and scene reloads asked for by the
// script happen between frames; the clocks go on across them.
#include <functional>
#include <memory>
#include <optional>

#include "core/Runtime.h"
#include "platform/engine/Clock.h"
#include "platform/input/ScriptedInput.h"

namespace platform {
class Renderer;
}

namespace QvGame {

// The program's exit codes, also listed by its --help and in the README.
constexpr int kExitOk = 0;
constexpr int kExitCannotRun = 1;     // no display, no window or surface, a screenshot not saved, data folder in use
constexpr int kExitBadInput = 2;      // command line, settings resource or script
constexpr int kExitCannotStart = 3;   // data folder not writable, table package damaged
constexpr int kExitNotSaved = 4;      // the disk still refused the data folder's files at quit
int ExitCodeOf(BootResult result);

class HeadlessRun {
 public:
  // boot is used again at every restart (same data folder, settings, seed and screen); the wall
  // clock starts at wallStart, or at the system's time when none is given.
  HeadlessRun(BootOptions boot, platform::ScriptedInput script, std::optional<int64_t> wallStart);
  ~HeadlessRun();

  // Boots the process and loads the loading scene; an exit code of the program (0 when it runs).
  int Start();
  // One frame, then a restart or reload the script asked for.
  void Frame();
  // Frames until quit, the frame limit (0: none) or, with untilScriptEnds, the script's end;
  // afterFrame (may be empty) runs after each and stops the run when it says false.
  void Run(int64_t frames, bool untilScriptEnds, const std::function<bool()>& afterFrame = {});
  // Takes the input and drawing stages back from the engine.
  void Finish();

  platform::ScriptedInput& script() { return script_; }
  platform::Renderer* renderer() { return renderer_.get(); }
  // Runs after each boot, before the first frame of that process (listeners of a checker).
  std::function<void()> onBoot;
  // Restarts and scene reloads so far.
  int restarts() const { return restarts_; }

 private:
  // The stages of this run and the loading scene, after a boot.
  void Begin();
  void InstallStages();
  void Restart();
  void Reload();

  BootOptions boot_;
  platform::ScriptedInput script_;
  platform::ManualClock clock_;
  platform::SteppedWallClock wall_;
  std::unique_ptr<platform::Renderer> renderer_;
  bool restartWanted_ = false, reloadWanted_ = false;
  int restarts_ = 0;
};

// The process's time zone: UTC plus hours (what the "zone" verb sets).
void SetTimeZone(double hoursFromUtc);

}  // namespace QvGame

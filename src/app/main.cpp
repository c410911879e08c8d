// pegdrop: the program. Plays in a window by default; --headless runs on the manual clock with
// scripted input, for tests, tools and people alike.
#include <CLI/CLI.hpp>
#include <SDL.h>

#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <regex>

#include "app/HeadlessRun.h"
#include "board/GameSceneManager.h"
#include "core/Runtime.h"
#include "platform/audio/AudioOutput.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/CommandLine.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/StateDump.h"
#include "platform/engine/Time.h"
#include "platform/input/ScriptedInput.h"
#include "platform/input/SdlInput.h"
#include "platform/render/Renderer.h"
#include "platform/render/WindowPlacement.h"

namespace {

using namespace platform;

using QvGame::kExitBadInput;
using QvGame::kExitCannotRun;
using QvGame::kExitCannotStart;
using QvGame::kExitNotSaved;
using QvGame::kExitOk;

constexpr Uint32 kHiddenWakeMs = 250;
constexpr const char* kLoadingScene = "Start";
constexpr const char* kWindowPlacementFile = "window.json";

constexpr const char* kExitCodesHelp =
    "Exit codes: 0 the run ended normally; 1 the game could not run (no display, no window, a screenshot "
    "not saved, another game playing with the data folder); 2 a wrong command line, script or settings file; 3 the data folder cannot be written or the "
    "table package is damaged; 4 the progress could not be saved at quit (the disk refused the data folder's "
    "files: full or read-only).\n"
    "Environment: SPDLOG_LEVEL sets the log level (debug, info, warn, error; default info); "
    "PEGDROP_SETTINGS=FILE does what --settings FILE does.";

struct Options {
  bool headless = false;
  int frames = 0;
  double seconds = 0;
  std::string script;
  std::optional<uint32_t> seed;
  std::string dataDir;
  std::string size = "1080x1920";
  std::string settings;
  std::string assets;
  std::string screenshot;
  bool dumpState = false;
  std::optional<int64_t> wallClock;
};

void PrintDump() {
  std::cout << StateDump::Collect().dump() << std::endl;
}

bool ParseSize(const std::string& text, int& width, int& height) {
  std::smatch m;
  static const std::regex pattern(R"((\d{2,5})x(\d{2,5}))");
  if (!std::regex_match(text, m, pattern)) return false;
  width = std::stoi(m[1]);
  height = std::stoi(m[2]);
  return width > 0 && height > 0;
}

// A headless run without --data-dir must not touch the player's real save.
std::string FreshDataFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pegdrop-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

// The start-up's options from the command line; false (logged) when they are wrong.
bool BootOptionsOf(const Options& options, QvGame::BootOptions& boot) {
  boot.assets = options.assets;
  boot.settingsFile = options.settings;
  if (boot.settingsFile.empty())
    if (const char* env = std::getenv("PEGDROP_SETTINGS")) boot.settingsFile = env;
  boot.dataDir = options.dataDir;
  boot.seed = options.seed;
  if (!ParseSize(options.size, boot.screenWidth, boot.screenHeight)) {
    Log::Error("--size \"{}\" is not WIDTHxHEIGHT", options.size);
    return false;
  }
  return true;
}

// The shared start-up with the command line's choices; an exit code.
int Boot(const QvGame::BootOptions& boot) { return QvGame::ExitCodeOf(QvGame::Runtime::Boot(boot)); }

// The input and drawing stages hold the run's input source and renderer, which end with it.
void EndRunMode() {
  FrameStages& stages = Engine::Instance().stages();
  stages.input = stages.interface = stages.drawing = nullptr;
}

// Script input waits for the board: a tap on the loading screen would otherwise vanish.
bool GameTakesInput() { return GameSceneManager::Instance() != nullptr; }

// Logs the first frame of the game scene once.
void NoteFirstGameFrame() {
  static bool noted = false;
  if (noted || !GameTakesInput()) return;
  noted = true;
  Log::Milestone("first game frame");
}

int RunHeadless(const Options& options, const QvGame::BootOptions& boot) {
  std::optional<ScriptedInput> script;
  if (!options.script.empty()) {
    script = ScriptedInput::FromFile(options.script);
    if (!script) return kExitBadInput;
  } else {
    script.emplace(std::vector<ScriptEvent>{});
  }
  QvGame::HeadlessRun run(boot, std::move(*script), options.wallClock);
  if (int rc = run.Start(); rc != kExitOk) return rc;
  // Without a limit a headless run lasts as long as its script, or ten seconds.
  int64_t frames = options.frames;
  if (options.seconds > 0) frames = std::max<int64_t>(frames, static_cast<int64_t>(options.seconds * 60 + 0.5));
  bool untilScriptEnds = frames == 0 && !options.script.empty();
  if (frames == 0 && !untilScriptEnds) frames = 600;
  run.Run(frames, untilScriptEnds, [] {
    NoteFirstGameFrame();
    return true;
  });
  run.Finish();
  int rc = kExitOk;
  if (!Application::failure.empty())
    rc = kExitCannotStart;
  else if (!options.screenshot.empty() && !run.renderer()->SaveScreenshot(options.screenshot))
    rc = kExitCannotRun;
  Prefs::Save();
  if (options.dumpState) PrintDump();
  return rc;
}

// Without a display SDL may still come up on a driver that shows nothing; the player would wait
// in front of an empty screen.
bool DisplayAvailable(std::string& problem) {
  const char* driver = SDL_GetCurrentVideoDriver();
  std::string name = driver ? driver : "";
  if (std::getenv("SDL_VIDEODRIVER")) return true;  // asked for by name
  if (name == "x11" || name == "wayland" || name == "cocoa" || name == "windows") return true;
  problem = name.empty() ? "no video driver" : "only the \"" + name + "\" video driver, which shows nothing";
  return false;
}

// The largest window at the screen's aspect that fits the usable area of the display (the part
// the task bar and panels leave), at most the half-size phone window.
void FirstWindowSize(int& width, int& height) {
  height = 960;
  width = height * Screen::width / Screen::height;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  constexpr int kTitleBar = 40;  // the window manager's frame is drawn outside the window
  double fit = std::min(1.0, std::min(static_cast<double>(usable.w) / width,
                                      static_cast<double>(usable.h - kTitleBar) / height));
  width = std::max(1, static_cast<int>(width * fit));
  height = std::max(1, static_cast<int>(height * fit));
}

bool WindowShown(SDL_Window* window) {
  return (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void ShowFailure(SDL_Window* window) {
  std::string text = Application::failure + "\n\nThe game cannot start.";
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, Application::productName.c_str(), text.c_str(), window);
}

// Asks the player, while the disk refuses the game's files at quit, whether to try again; false
// to leave without them (also when no box can be shown).
bool AskToTrySavingAgain(SDL_Window* window, size_t unsaved) {
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Leave anyway"},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Try again"},
  };
  std::string text = "Your progress cannot be saved: the disk refuses " + std::to_string(unsaved) +
                     " of the game's files (it may be full).\n\nFree some space and try again, or leave and lose what you played since the "
                     "last save.";
  SDL_MessageBoxData box{SDL_MESSAGEBOX_WARNING, window, Application::productName.c_str(), text.c_str(),
                         SDL_arraysize(buttons), buttons, nullptr};
  int pressed = 0;
  return SDL_ShowMessageBox(&box, &pressed) == 0 && pressed == 1;
}

// Video for a window run, tried before anything is set up, so that a run that cannot show a
// window gives up without having touched the data folder.
bool StartVideo() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error("cannot open a window: {}; run with --headless to play without one", SDL_GetError());
    return false;
  }
  if (std::string problem; !DisplayAvailable(problem)) {
    Log::Error("cannot open a window: there is no display ({}); run with --headless to play without one", problem);
    SDL_Quit();
    return false;
  }
  Log::Milestone("video started");
  return true;
}

// Video has been started (StartVideo); it is stopped here.
int RunWindow(const Options& options) {
  if (!Application::failure.empty()) {
    ShowFailure(nullptr);
    SDL_Quit();
    return kExitCannotStart;
  }
  int windowWidth = 0, windowHeight = 0;
  FirstWindowSize(windowWidth, windowHeight);
  auto renderer = Renderer::CreateWindow(Application::productName, windowWidth, windowHeight, Screen::width, Screen::height);
  if (!renderer) {
    SDL_Quit();
    return kExitCannotRun;
  }
  Log::Milestone("window and its renderer made");
  // The renderer maps window pixels to screen pixels itself (letterboxing included).
  SdlInput input;
  QvGame::Runtime::UseInput([&] { input.Poll(); });
  Application::hasKeyboard = true;
  SDL_Window* window = renderer->window();
  // Where the player left the window last time, and F11 / Alt+Enter for the full screen.
  const std::filesystem::path placementFile = Application::persistentDataPath / kWindowPlacementFile;
  if (auto placement = WindowPlacements::Load(placementFile)) WindowPlacements::Apply(window, *placement);
  input.listeners.push_back([window](const SDL_Event& e) { WindowPlacements::HandleKey(window, e); });
  bool loadingDrawn = false;
  Engine::Instance().stages().drawing = [&] {
    // The loading scene asked for before the loop replaces the empty one at the end of the first
    // frame: that frame has nothing to show, and the window's first picture is the loading screen.
    if (!WindowShown(window) || Time::frameCount <= 1) return;
    bool loading = !loadingDrawn && SceneManager::Instance().GetActiveScene().name() == kLoadingScene;
    renderer->RenderFrame();
    if (loading) Log::Milestone("first loading frame drawn");
    loadingDrawn = loadingDrawn || loading;
  };
  int64_t limit = options.frames > 0 ? options.frames : 0;
  SystemClock clock;
  bool paused = false;
  bool deviceTried = false;
  for (int64_t i = 0; !Application::quitRequested && (limit == 0 || i < limit); ++i) {
    double start = clock.Seconds();
    Engine::Instance().Tick();
    NoteFirstGameFrame();
    if (options.seconds > 0 && Time::realtimeSinceStartup >= options.seconds) break;
    // Minimised, hidden, or behind another window that took the focus: the game pauses as a phone
    // app in the background does. The loop sleeps on the event queue, waking a few times a second
    // so that timers and the refill keep running by the clock; the music pauses; a hidden window
    // draws nothing.
    bool running = WindowShown(window) && Application::isFocused;
    if (running == paused) {
      paused = !running;
      Log::Info(paused ? "the window is hidden or lost the focus: the game pauses" : "the window is back: the game goes on");
      Application::SendPause(paused);
    }
    // Headless runs stay on the silent recorder; the window plays through the sound device. It
    // opens once the loading screen is on screen (opening takes up to a tenth of a second), before
    // the start-up's second step adds the audio manager and the loading sequence plays its sound.
    if (!deviceTried && (loadingDrawn || paused)) {
      deviceTried = true;
      AudioOutput::OpenDevice();
    }
    if (paused) {
      SDL_WaitEventTimeout(nullptr, kHiddenWakeMs);
      continue;
    }
    // The frames before the loading screen have nothing to show and are not held to the rate.
    if (!loadingDrawn) continue;
    int fps = Application::targetFrameRate > 0 ? Application::targetFrameRate : 60;
    double wait = 1.0 / fps - (clock.Seconds() - start);
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
  }
  // The player is told, while the window is still there, when the disk will not take the progress.
  Prefs::Save();
  Files::SyncBeforeQuit([window](size_t unsaved) { return AskToTrySavingAgain(window, unsaved); });
  EndRunMode();
  int rc = kExitOk;
  if (!Application::failure.empty()) {
    ShowFailure(window);
    rc = kExitCannotStart;
  } else if (!options.screenshot.empty() && !renderer->SaveScreenshot(options.screenshot)) {
    rc = kExitCannotRun;
  }
  WindowPlacements::Save(placementFile, WindowPlacements::Current(window));
  renderer.reset();
  AudioOutput::UseSilent();  // closes the device before SDL goes
  SDL_Quit();
  return rc;
}

// "--frames abc" is told as such, not with the range of a double.
CLI::Validator WholeNumber() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        int64_t value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > INT32_MAX)
          return "\"" + text + "\" is not a whole number from 0 to " + std::to_string(INT32_MAX);
        return {};
      },
      "N");
}

CLI::Validator Seconds() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        double value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size() || !(value >= 0) || value > 1e7)
          return "\"" + text + "\" is not a number of seconds from 0 to 10000000";
        return {};
      },
      "S");
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App cli{"pegdrop: drop balls through the pegs into the prize boxes", "pegdrop"};
  cli.footer(kExitCodesHelp);
  cli.set_version_flag("--version", std::string("pegdrop ") + PEGDROP_VERSION);
  cli.add_flag("--headless", options.headless, "run without a window on the manual clock (1/60 s a frame)");
  cli.add_option("--frames", options.frames, "stop after this many frames")->check(WholeNumber());
  cli.add_option("--seconds", options.seconds, "stop after this many seconds of play")->check(Seconds());
  cli.add_option("--script", options.script, "timed input events, one per line: SECONDS VERB ARGS (with --headless)")
      ->check(CLI::ExistingFile);
  cli.add_option("--seed", options.seed, "seed of the random generator");
  cli.add_option("--data-dir", options.dataDir,
                 "data folder (default: the per-user data folder; headless runs: a fresh temporary folder)");
  cli.add_option("--size", options.size, "screen size WIDTHxHEIGHT in pixels")->capture_default_str();
  cli.add_option("--settings", options.settings, "JSON file whose keys override the shipped settings")->check(CLI::ExistingFile);
  cli.add_option("--assets", options.assets, "folder searched for resources before the shipped ones")->check(CLI::ExistingDirectory);
  cli.add_option("--screenshot", options.screenshot, "save the last frame as a PNG file");
  cli.add_option("--wall-clock", options.wallClock, "headless: the device clock starts at this Unix time (default: now)");
  cli.add_flag("--dump-state", options.dumpState, "print the game state as JSON at the end");
  if (auto stop = ParseCommandLine(cli, argc, argv)) return *stop;

  Log::Init();
  if (!options.script.empty() && !options.headless) {
    Log::Error("--script plays on the manual clock and needs --headless; a window takes its input from the player");
    return kExitBadInput;
  }
  bool freshFolder = false;
  if (options.headless && options.dataDir.empty()) {
    options.dataDir = FreshDataFolder();
    freshFolder = !options.dataDir.empty();
    if (freshFolder)
      Log::Info("headless run without --data-dir: the data folder is the fresh {}, removed at the end", options.dataDir);
  }
  QvGame::BootOptions boot;
  int rc = BootOptionsOf(options, boot) ? kExitOk : kExitBadInput;
  if (rc == kExitOk && !options.headless && !StartVideo()) return kExitCannotRun;
  if (rc == kExitOk && options.headless) {
    rc = RunHeadless(options, boot);
  } else if (rc == kExitOk && (rc = Boot(boot)) == kExitOk) {
    SceneManager::Instance().LoadScene(kLoadingScene);
    rc = RunWindow(options);
    Prefs::Save();
    if (options.dumpState) PrintDump();
  } else if (!options.headless) {
    if (!Application::failure.empty()) ShowFailure(nullptr);
    SDL_Quit();
  }
  // Tear the scenes down while the services their objects use are still alive.
  SceneManager::Instance().Reset();
  GameObject::FlushDestroyed();
  // What the last frame and the teardown saved reaches the disk before the folder may go.
  if (!Files::SyncBeforeQuit([](size_t) { return false; })) {
    Log::Error("quitting with {} files not saved: the disk refuses them (full or read-only); the progress since "
               "their last save is lost",
               Files::PendingCount());
    if (rc == kExitOk) rc = kExitNotSaved;
  }
  if (freshFolder) {
    std::error_code ec;
    std::filesystem::remove_all(options.dataDir, ec);
  }
  return rc;
}

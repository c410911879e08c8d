// pegdrop: the program. Plays in a window by default; --headless runs on the manual clock with
// scripted input, for tests, tools and people alike.
#include <CLI/CLI.hpp>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <regex>

#include "platform/audio/AudioOutput.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/ProjectSettings.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Settings.h"
#include "platform/engine/StateDump.h"
#include "platform/engine/Time.h"
#include "platform/input/ScriptedInput.h"
#include "platform/input/SdlInput.h"
#include "platform/render/Renderer.h"
#include "platform/sdk/TestAdNetwork.h"
#include "platform/ui/EventSystem.h"

namespace {

using namespace platform;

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

// Everything the game needs before its first frame: resources, settings, identity, data folder,
// preferences, project settings, random seed.
bool Boot(const Options& options) {
  std::vector<std::filesystem::path> folders;
  if (!options.assets.empty()) folders.emplace_back(options.assets);
  folders.emplace_back(PEGDROP_GENERATED_ASSETS_DIR);
  folders.emplace_back(PEGDROP_ASSETS_DIR);
  Resources::SetSearchPaths(folders);

  std::string overrideFile = options.settings;
  if (overrideFile.empty())
    if (const char* env = std::getenv("PEGDROP_SETTINGS")) overrideFile = env;
  auto shipped = Resources::Find("Settings", {".json"});
  if (!shipped) {
    Log::Error("the settings file (resource \"Settings\") is missing from {}", PEGDROP_ASSETS_DIR);
    return false;
  }
  Settings::Instance().Load(*shipped, overrideFile);
  Application::LoadIdentity();
  Application::SetDataFolder(options.dataDir);
  Prefs::Open(Application::persistentDataPath / "prefs.json");
  ProjectSettings::Instance().Load();
  if (options.seed) Random::Seed(*options.seed);
  if (!ParseSize(options.size, Screen::width, Screen::height)) {
    Log::Error("--size \"{}\" is not WIDTHxHEIGHT", options.size);
    return false;
  }
  Engine::Instance().AddHook(EnginePhase::EndOfFrame, [] {
    if (Prefs::Dirty()) Prefs::Save();
  });
  return true;
}

int RunHeadless(const Options& options) {
  ManualClock clock;
  Engine::Instance().SetClock(clock);
  // The device clock follows the frames too, so waits measured on it (a rewarded advert's length)
  // hold in a run that goes faster than real time.
  SteppedWallClock wall(clock);
  SetWall(&wall);
  std::optional<ScriptedInput> script;
  if (!options.script.empty()) {
    script = ScriptedInput::FromFile(options.script);
    if (!script) return 2;
  } else {
    script.emplace(std::vector<ScriptEvent>{});
  }
  auto renderer = Renderer::CreateOffscreen(Screen::width, Screen::height);
  if (!renderer) return 1;
  script->onDump = PrintDump;
  script->onQuit = [] { Application::Quit(); };
  script->onAdvert = [](const std::string& action) {
    auto* network = dynamic_cast<TestAdNetwork*>(&AdNetwork::Instance());
    bool done = network && (action == "close" ? network->CloseShowing() : network->WatchShowing());
    if (!done) Log::Warning("script: ad {}: no advert is showing", action);
  };
  script->onScreenshot = [&](const std::string& file) { renderer->RequestScreenshot(file); };
  Engine::Instance().AddHook(EnginePhase::Input, [&] { script->Poll(); });
  Engine::Instance().AddHook(EnginePhase::Input, [] { EventSystem::current().Process(); });
  // Headless frames are drawn only when a picture of them is wanted, so simulations run fast.
  Engine::Instance().AddHook(EnginePhase::Render, [&] {
    if (renderer->screenshotPending()) renderer->RenderFrame();
  });

  // Without a limit a headless run lasts as long as its script, or ten seconds.
  int64_t frames = options.frames;
  if (options.seconds > 0) frames = std::max<int64_t>(frames, static_cast<int64_t>(options.seconds * 60 + 0.5));
  bool untilScriptEnds = frames == 0 && !options.script.empty();
  if (frames == 0 && !untilScriptEnds) frames = 600;
  for (int64_t i = 0; !Application::quitRequested; ++i) {
    if (!untilScriptEnds && i >= frames) break;
    if (untilScriptEnds && script->Finished()) break;
    Engine::Instance().Tick();
    clock.Advance(1.0 / 60.0);
  }
  SetWall(nullptr);
  if (!options.screenshot.empty() && !renderer->SaveScreenshot(options.screenshot)) return 1;
  return 0;
}

int RunWindow(const Options& options) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error("cannot open a window: {}", SDL_GetError());
    return 1;
  }
  auto renderer = Renderer::CreateWindow(Application::productName, 540, 960, Screen::width, Screen::height);
  if (!renderer) {
    SDL_Quit();
    return 1;
  }
  // Headless runs stay on the silent recorder; the window plays through the sound device.
  AudioOutput::OpenDevice();
  // The renderer maps window pixels to screen pixels itself (letterboxing included).
  SdlInput input;
  Engine::Instance().AddHook(EnginePhase::Input, [&] { input.Poll(); });
  Engine::Instance().AddHook(EnginePhase::Input, [] { EventSystem::current().Process(); });
  Engine::Instance().AddHook(EnginePhase::Render, [&] { renderer->RenderFrame(); });
  int64_t limit = options.frames > 0 ? options.frames : 0;
  SystemClock clock;
  for (int64_t i = 0; !Application::quitRequested && (limit == 0 || i < limit); ++i) {
    double start = clock.Seconds();
    Engine::Instance().Tick();
    if (options.seconds > 0 && Time::unscaledTime >= options.seconds) break;
    int fps = Application::targetFrameRate > 0 ? Application::targetFrameRate : 60;
    double wait = 1.0 / fps - (clock.Seconds() - start);
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
  }
  int rc = !options.screenshot.empty() && !renderer->SaveScreenshot(options.screenshot) ? 1 : 0;
  renderer.reset();
  AudioOutput::UseSilent();  // closes the device before SDL goes
  SDL_Quit();
  return rc;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App cli{"pegdrop: drop balls through the pegs into the prize boxes"};
  cli.set_version_flag("--version", std::string("pegdrop ") + PEGDROP_VERSION);
  cli.add_flag("--headless", options.headless, "run without a window on the manual clock (1/60 s a frame)");
  cli.add_option("--frames", options.frames, "stop after this many frames")->check(CLI::NonNegativeNumber);
  cli.add_option("--seconds", options.seconds, "stop after this many seconds of play")->check(CLI::NonNegativeNumber);
  cli.add_option("--script", options.script, "timed input events, one per line: SECONDS VERB ARGS")->check(CLI::ExistingFile);
  cli.add_option("--seed", options.seed, "seed of the random generator");
  cli.add_option("--data-dir", options.dataDir, "data folder (default: the per-user data folder)");
  cli.add_option("--size", options.size, "screen size WIDTHxHEIGHT in pixels")->capture_default_str();
  cli.add_option("--settings", options.settings, "JSON file whose keys override the shipped settings")->check(CLI::ExistingFile);
  cli.add_option("--assets", options.assets, "folder searched for resources before the shipped ones")->check(CLI::ExistingDirectory);
  cli.add_option("--screenshot", options.screenshot, "save the last frame as a PNG file");
  cli.add_flag("--dump-state", options.dumpState, "print the game state as JSON at the end");
  CLI11_PARSE(cli, argc, argv);

  Log::Init();
  if (!Boot(options)) return 2;
  SceneManager::Instance().LoadScene("Start");
  int rc = options.headless ? RunHeadless(options) : RunWindow(options);
  Prefs::Save();
  if (options.dumpState) PrintDump();
  // Tear the scenes down while the services their objects use are still alive.
  SceneManager::Instance().Reset();
  GameObject::FlushDestroyed();
  return rc;
}

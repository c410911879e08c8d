#include "app/HeadlessRun.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <iostream>

#include <fmt/format.h>

#include "board/GameSceneManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/StateDump.h"
#include "platform/engine/Time.h"
#include "platform/render/Renderer.h"
#include "platform/sdk/OsBridge.h"
#include "platform/sdk/TestAdNetwork.h"

namespace QvGame {

using namespace platform;

namespace {

constexpr const char* kLoadingScene = "Start";
constexpr const char* kGameScene = "Game";

// Script input waits for the board: a tap on the loading screen would otherwise vanish.
bool GameTakesInput() { return GameSceneManager::Instance() != nullptr; }

}  // namespace

void SetTimeZone(double hoursFromUtc) {
  // POSIX counts the offset west of UTC: UTC+8 is "<+08>-8".
  int minutes = static_cast<int>(std::lround(hoursFromUtc * 60));
  int west = -minutes;
  std::string zone = fmt::format("<{}{:02}{:02}>{}{}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60,
                                 std::abs(minutes) % 60, west < 0 ? "-" : "", std::abs(west) / 60, std::abs(west) % 60);
  setenv("TZ", zone.c_str(), 1);
  tzset();
}

HeadlessRun::HeadlessRun(BootOptions boot, ScriptedInput script, std::optional<int64_t> wallStart)
    : boot_(std::move(boot)), script_(std::move(script)), wall_(clock_, wallStart) {
  boot_.clock = &clock_;
  boot_.wall = &wall_;
  script_.acceptsInput = GameTakesInput;
  script_.onDump = [] { std::cout << StateDump::Collect().dump() << std::endl; };
  script_.onQuit = [] { Application::Quit(); };
  script_.onAdvert = [](const std::string& action) {
    auto* network = dynamic_cast<TestAdNetwork*>(&AdNetwork::Instance());
    bool done = network && (action == "close" ? network->CloseShowing() : network->WatchShowing());
    if (!done) Log::Warning("script: ad {}: no advert is showing", action);
  };
  script_.onScreenshot = [this](const std::string& file) {
    if (renderer_) renderer_->RequestScreenshot(file);
  };
  script_.onRestart = [this] { restartWanted_ = true; };
  script_.onReload = [this] { reloadWanted_ = true; };
  script_.onClock = [this](double seconds) { wall_.Jump(static_cast<int64_t>(std::llround(seconds))); };
  script_.onZone = [](double hours) { SetTimeZone(hours); };
  // Nobody sits at a headless run: an address the game would open (privacy, terms, the store)
  // goes to the log instead of the desktop's browser.
  OsBridge::SetUrlOpener([](const std::string& url) {
    Log::Info("headless run: {} is not opened", url);
    return false;
  });
}

HeadlessRun::~HeadlessRun() {
  Finish();
  OsBridge::SetUrlOpener({});
}

int ExitCodeOf(BootResult result) {
  switch (result) {
    case BootResult::Ok: return kExitOk;
    case BootResult::SettingsUnusable: return kExitBadInput;
    case BootResult::DataFolderNotWritable: return kExitCannotStart;
    case BootResult::DataFolderInUse: return kExitCannotRun;
  }
  return kExitCannotStart;
}

int HeadlessRun::Start() {
  if (int rc = ExitCodeOf(Runtime::Boot(boot_)); rc != kExitOk) return rc;
  Begin();
  renderer_ = Renderer::CreateOffscreen(Screen::width, Screen::height);
  return renderer_ ? kExitOk : kExitCannotRun;
}

void HeadlessRun::Begin() {
  InstallStages();
  SceneManager::Instance().LoadScene(kLoadingScene);
  if (onBoot) onBoot();
}

void HeadlessRun::InstallStages() {
  Runtime::UseInput([this] { script_.Poll(); });
  // Headless frames are drawn only when a picture of them is wanted, so simulations run fast.
  Engine::Instance().stages().drawing = [this] {
    if (renderer_ && renderer_->screenshotPending()) renderer_->RenderFrame();
  };
}

void HeadlessRun::Frame() {
  Engine::Instance().Tick();
  clock_.Advance(1.0 / 60.0);
  if (restartWanted_) Restart();
  if (reloadWanted_) Reload();
}

void HeadlessRun::Restart() {
  restartWanted_ = reloadWanted_ = false;
  // The end of the process as the program ends a run (its last saves included), then the start
  // of a new one on the same folder.
  double elapsed = Time::realtimeSinceStartup;
  Prefs::Save();
  SceneManager::Instance().Reset();
  GameObject::FlushDestroyed();
  script_.Restarted(elapsed);
  ++restarts_;
  if (ExitCodeOf(Runtime::Restart(boot_)) != kExitOk) {
    Application::Quit();
    return;
  }
  Begin();
}

void HeadlessRun::Reload() {
  reloadWanted_ = false;
  ++restarts_;
  SceneManager::Instance().LoadScene(kGameScene);
}

void HeadlessRun::Run(int64_t frames, bool untilScriptEnds, const std::function<bool()>& afterFrame) {
  for (int64_t i = 0;; ++i) {
    // A quit the script follows with a restart is a player who left and starts the game again.
    if (Application::quitRequested && !script_.RestartsNext()) break;
    Application::quitRequested = false;
    if (frames > 0 && i >= frames) break;
    if (untilScriptEnds && script_.Finished()) break;
    Frame();
    if (afterFrame && !afterFrame()) break;
  }
}

void HeadlessRun::Finish() {
  FrameStages& stages = Engine::Instance().stages();
  stages.input = stages.interface = stages.drawing = nullptr;
  SetWall(nullptr);
}

}  // namespace QvGame

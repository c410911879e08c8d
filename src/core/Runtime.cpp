#include "core/Runtime.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "core/ContextManager.h"
#include "core/KwLocalization.h"
#include "core/QvEventManager.h"
#include "core/SMSceneManager.h"
#include "core/UIManager.h"
#include "data/ClaimTimerHelper.h"
#include "data/GameData.h"
#include "data/TimeManager.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/Check.h"
#include "platform/engine/Clock.h"
#include "platform/engine/DataFolderLock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InstallLayout.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/ProjectSettings.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Settings.h"
#include "platform/input/Input.h"
#include "platform/net/HttpClient.h"
#include "platform/physics/Physics2D.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/Notifications.h"
#include "platform/sdk/RemoteSettings.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"
#include "services/NetSpriteManager.h"
#include "services/PluginManager.h"
#include "services/RateManager.h"
#include "services/RemoteData.h"

namespace QvGame {

using namespace platform;

namespace {

std::vector<void (*)()>& AddedResets() {
  static std::vector<void (*)()> resets;
  return resets;
}

// A folder the game cannot write to would lose every save: it is refused before the first frame.
bool DataFolderWritable(const std::filesystem::path& folder, std::string& problem) {
  std::error_code ec;
  std::filesystem::create_directories(folder / "json", ec);
  if (ec) {
    problem = ec.message();
    return false;
  }
  std::filesystem::path probe = folder / ".write-test";
  bool written = static_cast<bool>(std::ofstream(probe) << "ok");
  std::filesystem::remove(probe, ec);
  if (!written) problem = "a file cannot be written in it";
  return written;
}

// The stages every run shares; the order they run in is Engine::Tick's.
void InstallFrameStages() {
  FrameStages& stages = Engine::Instance().stages();
  stages.network = [] {
    HttpClient::Instance().Poll();
    RemoteSettings::Instance().Poll();
    Attribution::Instance().Poll();
    AdNetwork::Instance().Poll();
    Notifications::Instance().Poll();
  };
  stages.physics = [] { Physics2D::Step(); };
  stages.tweens = [] { Tweens::Update(); };
  stages.animation = [] { AnimationSystem::Update(); };
  stages.saving = [] {
    if (Prefs::Dirty()) Prefs::Save();
    Files::Flush();
  };
}

}  // namespace

BootResult Runtime::Boot(const BootOptions& options) {
  Log::Init();
  std::vector<std::filesystem::path> folders;
  if (!options.assets.empty()) folders.push_back(options.assets);
  folders.push_back(InstallLayout::GeneratedAssets());
  folders.push_back(InstallLayout::ShippedAssets());
  Resources::SetSearchPaths(folders);
  auto shipped = Resources::Find("Settings", {".json"});
  if (!shipped) {
    Log::Error("the settings file (resource \"Settings\") is missing from {}", InstallLayout::ShippedAssets().string());
    return BootResult::SettingsUnusable;
  }
  // A settings file that does not read would leave a test or a deployment on the wrong servers.
  if (!Settings::Instance().Load(*shipped, options.settingsFile)) return BootResult::SettingsUnusable;
  Settings::Instance().Apply(options.settings);
  Application::LoadIdentity();
  Application::SetDataFolder(options.dataDir);
  if (std::string problem; !DataFolderWritable(Application::persistentDataPath, problem)) {
    Application::failure = "the data folder " + Application::persistentDataPath.string() + " cannot be written (" +
                           problem + "); give another with --data-dir";
    Log::Error("{}", Application::failure);
    return BootResult::DataFolderNotWritable;
  }
  if (!DataFolderLock::Acquire(Application::persistentDataPath)) {
    Application::failure = "another pegdrop is already playing with the data folder " +
                           Application::persistentDataPath.string() +
                           "; close it first, or give another folder with --data-dir";
    Log::Error("{}", Application::failure);
    return BootResult::DataFolderInUse;
  }
  Prefs::Open(Application::persistentDataPath / "prefs.json");
  ProjectSettings::Instance().Load();
  if (options.seed) Random::Seed(*options.seed);
  Screen::width = options.screenWidth;
  Screen::height = options.screenHeight;
  if (options.clock) Engine::Instance().SetClock(*options.clock);
  SetWall(options.wall);
  InstallFrameStages();
  return BootResult::Ok;
}

void Runtime::UseInput(std::function<void()> poll) {
  FrameStages& stages = Engine::Instance().stages();
  stages.input = std::move(poll);
  stages.interface = [] { EventSystem::current().Process(); };
}

void Runtime::Reset() {
  ForgetRun();
  Files::Reset();
}

BootResult Runtime::Restart(const BootOptions& options) {
  Files::Sync();
  ForgetRun();
  Files::EndRun();
  return Boot(options);
}

void Runtime::AddReset(void (*forget)()) {
  auto& resets = AddedResets();
  if (std::find(resets.begin(), resets.end(), forget) == resets.end()) resets.push_back(forget);
}

void Runtime::ForgetRun() {
  Check(!Engine::Instance().ticking(), "the process was reset from inside a frame");
  // The view stack is emptied without telling the views, which go with their scene.
  ContextManager::Instance().Clear();
  // The scenes go first, while the services their objects use are still alive; the pools are
  // objects of the persistent scene and go with it.
  SceneManager::Instance().Reset();
  GameObject::FlushDestroyed();
  QvEventManager::Instance().Reset();
  // Made on first use from the settings and preferences of their run.
  UIManager::Reset();
  SMSceneManager::Reset();
  TimeManager::Reset();
  ClaimTimerHelper::Reset();
  RateManager::Reset();
  NetSpriteManager::Reset();
  for (auto forget : AddedResets()) forget();
  GameData::Reset();
  PluginManager::Instance().Reset();
  RemoteData::Reset();
  KwLocalization::Reset();
  Tweens::Reset();
  AnimationSystem::Reset();
  // A backend a test installed is its own to take out again; the one in use forgets its run.
  AdNetwork::Instance().Reset();
  // A cover or a hidden window of the last run does not hold the next one.
  Application::SetCovered(false);
  Application::SendPause(false);
  RemoteSettings::Instance().Reset();
  Attribution::Instance().Reset();
  Engine::Instance().Reset();
  SetWall(nullptr);
  Input::Reset();
  Prefab::ClearCache();
  Files::SetWriteFailureHandler({});
  Application::quitRequested = false;
  Application::failure.clear();
}

}  // namespace QvGame

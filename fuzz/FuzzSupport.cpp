#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "data/ClaimTimerData.h"
#include "data/DataManagers.h"
#include "data/GameData.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/ProjectSettings.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Settings.h"

namespace fuzz_support {

void Boot() {
  static bool booted = false;
  if (booted) return;
  booted = true;
  using namespace platform;
  Log::Init();
  // Thousands of inputs a second each log their problem; only the crashes matter here.
  spdlog::set_level(spdlog::level::off);
  Resources::SetSearchPaths({PEGDROP_GENERATED_ASSETS_DIR, PEGDROP_ASSETS_DIR});
  if (auto shipped = Resources::Find("Settings", {".json"})) Settings::Instance().Load(*shipped, {});
  Settings::Instance().Apply({{"timeUrl", "http://127.0.0.1:9/times.php"},
                              {"tableServerUrl", "http://127.0.0.1:9/"},
                              {"serverUrl", "http://127.0.0.1:9/"}});
  Application::LoadIdentity();
  auto folder = std::filesystem::temp_directory_path() / ("pegdrop-fuzz-" + std::to_string(::getpid()));
  Application::SetDataFolder(folder);
  Prefs::Open(folder / "prefs.json");
  ProjectSettings::Instance().Load();
}

GameData& Tables() {
  static GameData* data = nullptr;
  if (data) return *data;
  Boot();
  data = new GameData();
  data->Init();
  StoredRecord<ClaimTimerData>::autoSave = false;
  StoredRecord<FruitData>::autoSave = false;
  StoredRecord<GiftOnShopData>::autoSave = false;
  StoredRecord<GlobalConfigData>::autoSave = false;
  StoredRecord<LotteryData>::autoSave = false;
  StoredRecord<NotificationData>::autoSave = false;
  StoredRecord<PersonalInformationData>::autoSave = false;
  StoredRecord<Profile>::autoSave = false;
  StoredRecord<ReleaseData>::autoSave = false;
  StoredRecord<SlotData>::autoSave = false;
  StoredRecord<WheelData>::autoSave = false;
  return *data;
}

void Broken(const std::string& what) {
  std::fprintf(stderr, "invariant broken: %s\n", what.c_str());
  std::abort();
}

}  // namespace fuzz_support

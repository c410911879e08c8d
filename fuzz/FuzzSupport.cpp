/*
 * Prepares one engine and one table registry per process, which the fuzz targets then use for
 * input after input, so changed rows carry over to later inputs. Asking for the tables boots
 * first, so a target needs just one of the two calls. A failed start-up ends in the same abort as
 * a broken invariant.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/Runtime.h"
#include "data/ClaimTimerData.h"
#include "data/DataManagers.h"
#include "data/GameData.h"

namespace fuzz_support {

void Boot() {
  static bool booted = false;
  if (booted) return;
  booted = true;
  QvGame::BootOptions boot;
  boot.settings = {{"timeUrl", "http://127.0.0.1:9/times.php"},
                   {"tableServerUrl", "http://127.0.0.1:9/"},
                   {"serverUrl", "http://127.0.0.1:9/"}};
  // The process id keeps fuzzers running side by side out of each other's files.
  boot.dataDir = std::filesystem::temp_directory_path() / ("pegdrop-fuzz-" + std::to_string(::getpid()));
  if (QvGame::Runtime::Boot(boot) != QvGame::BootResult::Ok) Broken("the start-up failed");
  // Thousands of inputs a second each log their problem; only the crashes matter here.
  spdlog::set_level(spdlog::level::off);
}

GameData& Tables() {
  static GameData* data = nullptr;
  if (data) return *data;
  Boot();
  data = new GameData();
  data->Init();
  // The flag belongs to each record type separately, so a new type needs its own line here, after
  // Init has loaded the rows.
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

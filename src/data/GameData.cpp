/*
 * Loads the encrypted table package into row lists with lookup dictionaries, then starts downloads
 * for six of the tables. Init works in a fixed order: publish the registry, decrypt and split the
 * text, build the tables, check the two that need a row, and only then start the downloads, whose
 * address is in the first settings row. A static pointer names the current registry, owned by a
 * caller or by this code. The player's state leaves and returns as five texts in one shared order.
 */
#include "data/GameData.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "core/KwLocalization.h"
#include "core/QvGameFramework.h"
#include "data/DataManagers.h"
#include "data/StorageSnapshot.h"
#include "data/TablePackage.h"
#include "data/Utility.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/StateDump.h"
#include "services/NetManager.h"

namespace {

// Must equal the number of StartOverride calls in StartRemoteOverrides: set higher, pending would
// not reach 0 and failures would go unreported; set lower, the report would come before the last
// answers.
constexpr int kOverrideTableCount = 6;

// The downloads of one start report together: an unreachable table server is one line, not six.
struct OverrideRound {
  std::string baseUrl;
  int pending = 0;
  int failed = 0;
};

// Each callback holds a shared_ptr to the round, so the counters outlive StartRemoteOverrides. No
// separator is added to the address: a base ending in "tables/" gives "tables/SlotData.json".
template <class Manager>
void StartOverride(const std::shared_ptr<OverrideRound>& round, const char* table) {
  auto& host = QvGame::QvGameFramework::Instance();
  host.StartCoroutine(NetManager::Instance().ReadJsonData(
      round->baseUrl + table + ".json", [round](const std::optional<std::string>& body) {
        Manager::DeserializeObject(body);
        if (!body) ++round->failed;
        // The answer that brings pending to 0 does the logging: with two failures among six,
        // failed is 2 by then and one line says 2 of 6.
        if (--round->pending == 0 && round->failed > 0)
          platform::Log::Warning("table server {}: {} of {} table downloads failed; those tables keep their "
                                 "package and record values",
                                 round->baseUrl, round->failed, kOverrideTableCount);
      }));
}

}  // namespace

namespace {
// The registry Instance makes when none was started, kept until the next reset.
std::unique_ptr<GameData> ownRegistry;
}  // namespace

GameData& GameData::Instance() {
  if (!instance) {
    ownRegistry = std::make_unique<GameData>();
    instance = ownRegistry.get();
  }
  return *instance;
}

void GameData::Reset() {
  // Cleared first, so a caller's registry is merely detached and the destructor run by the next
  // line finds nothing to clear.
  instance = nullptr;
  ownRegistry.reset();
}

GameData::~GameData() {
  // A registry that is no longer current must not detach its successor.
  if (instance == this) instance = nullptr;
}

void GameData::Init() {
  // Set before anything loads, so code asking for Instance meanwhile gets this object and not a
  // fresh empty one.
  instance = this;
  std::filesystem::create_directories(platform::Application::persistentDataPath / "json");
  // The player hears once that progress is not being saved; the values are kept and written
  // when the disk takes them again.
  platform::Files::SetWriteFailureHandler(
      [] { QvGame::Utility::MakeToast(QvGame::KwLocalization::GetText(kSaveFailedTextKey)); });

  auto text = platform::Resources::LoadText(TablePackage::kResourcePath);
  if (!text) throw std::runtime_error(std::string("the table package (resource \"") + TablePackage::kResourcePath +
                                      "\") is missing");
  std::string plain;
  try {
    plain = QvGame::Utility::RijndaelDecrypt(*text, QvGame::Utility::DataKey());
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string("the table package cannot be decrypted with the data key: ") + e.what());
  }
  // Drops the encrypted copy before the rows are built, so it does not take up memory beside the
  // plain text.
  text.reset();
  std::vector<std::string> sections = TablePackage::Split(plain);
  // Guards the indexing below, which reaches up to section 15; extra sections are accepted.
  if (static_cast<int>(sections.size()) < TablePackage::kSectionCount)
    throw std::runtime_error("the table package has " + std::to_string(sections.size()) + " sections, not " +
                             std::to_string(TablePackage::kSectionCount));

  ClaimTimerDataManager::GenerateData(sections[4], claimTimerDataList, claimTimerDataDictionary);
  FruitDataManager::GenerateData(sections[5], fruitDataList, fruitDataDictionary);
  GiftOnShopDataManager::GenerateData(sections[6], giftOnShopDataList, giftOnShopDataDictionary);
  GlobalConfigDataManager::GenerateData(sections[7], globalConfigDataList, globalConfigDataDictionary);
  IapProductManager::GenerateData(sections[8], iapProductList, iapProductDictionary);
  LotteryDataManager::GenerateData(sections[9], lotteryDataList, lotteryDataDictionary);
  NotificationDataManager::GenerateData(sections[10], notificationDataList, notificationDataDictionary);
  PersonalInformationDataManager::GenerateData(sections[11], personalInformationDataList,
                                               personalInformationDataDictionary);
  ProfileManager::GenerateData(sections[12], profileList, profileDictionary);
  ReleaseDataManager::GenerateData(sections[13], releaseDataList, releaseDataDictionary);
  SlotDataManager::GenerateData(sections[14], slotDataList, slotDataDictionary);
  WheelDataManager::GenerateData(sections[15], wheelDataList, wheelDataDictionary);
  // StartRemoteOverrides reads row 0 without a check, so an empty table has to stop the start
  // here.
  if (globalConfigDataList.empty()) throw std::runtime_error("table package section 7 (GlobalConfigData) has no row");
  if (profileList.empty()) throw std::runtime_error("table package section 12 (Profile) has no row");

  // Looks the registry up at dump time instead of capturing this, so the entry still works after a
  // Reset; an empty registry gives JSON null.
  platform::StateDump::Add("profile", [] {
    auto& list = Instance().profileList;
    return list.empty() ? nlohmann::json() : nlohmann::json(list[0].StoredJson());
  });
  platform::StateDump::Add("globalConfig", [] {
    auto& list = Instance().globalConfigDataList;
    return list.empty() ? nlohmann::json() : nlohmann::json(list[0].StoredJson());
  });

  StartRemoteOverrides();
}

void GameData::StartRemoteOverrides() {
  auto round = std::make_shared<OverrideRound>();
  round->baseUrl = globalConfigDataList[0].serverTableUrl;
  round->pending = kOverrideTableCount;
  StartOverride<GiftOnShopDataManager>(round, "GiftOnShopData");
  StartOverride<GlobalConfigDataManager>(round, "GlobalConfigData");
  StartOverride<NotificationDataManager>(round, "NotificationData");
  StartOverride<ReleaseDataManager>(round, "ReleaseData");
  StartOverride<SlotDataManager>(round, "SlotData");
  StartOverride<WheelDataManager>(round, "WheelData");
}

std::string GameData::ReadStorageJson() {
  return StorageSnapshot::Join({ClaimTimerDataManager::SerializeObject(), FruitDataManager::SerializeObject(),
                               LotteryDataManager::SerializeObject(), PersonalInformationDataManager::SerializeObject(),
                               ProfileManager::SerializeObject()});
}

void GameData::WriteStorageJson(const std::string& json) {
  std::vector<std::string> parts = StorageSnapshot::Parts(json);
  // The indexes follow the order in ReadStorageJson, so change both together. Parts has already
  // run, so a snapshot it refuses leaves the tables untouched.
  ClaimTimerDataManager::DeserializeObject(parts[0]);
  FruitDataManager::DeserializeObject(parts[1]);
  LotteryDataManager::DeserializeObject(parts[2]);
  PersonalInformationDataManager::DeserializeObject(parts[3]);
  ProfileManager::DeserializeObject(parts[4]);
}

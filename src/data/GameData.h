#pragma once
// The registry of the twelve tables: read once from the encrypted table package, each table a
// list in package order and a dictionary by id over the same row objects, for the whole process.
#include <map>
#include <string>
#include <vector>

#include "data/ClaimTimerData.h"
#include "data/FruitData.h"
#include "data/GiftOnShopData.h"
#include "data/GlobalConfigData.h"
#include "data/IapProduct.h"
#include "data/LotteryData.h"
#include "data/NotificationData.h"
#include "data/PersonalInformationData.h"
#include "data/Profile.h"
#include "data/ReleaseData.h"
#include "data/SlotData.h"
#include "data/WheelData.h"

class GameData {
 public:
  // The registry Init ran on; an empty one until then.
  static GameData& Instance();
  // Forgets the registry of this run (one a caller owns stays the caller's): as in a new process.
  static void Reset();
  // Localization key of the toast shown once when the disk refuses the player's progress.
  static constexpr const char* kSaveFailedTextKey = "1900";
  // Localization key of the toast shown once the texts are loaded when the player's record file
  // was damaged and repaired at this start.
  static constexpr const char* kRecordRepairedTextKey = "1905";
  GameData() = default;
  ~GameData();
  GameData(const GameData&) = delete;
  GameData& operator=(const GameData&) = delete;

  // Makes this the registry, creates json/ in the data folder, decrypts and reads the package,
  // binds every row to its record file and starts the six remote overrides without waiting.
  // A malformed package throws, naming the section, row, column and cell.
  void Init();

  // The player's state as five list JSON texts (claim timers, fruits, lottery, personal
  // information, profile), and its application. WriteStorageJson throws on a text that is not an
  // array of at least five texts.
  std::string ReadStorageJson();
  void WriteStorageJson(const std::string& json);

  // Whether this start found the player's record file damaged and repaired it.
  bool PlayerRecordRepaired() const { return !profileList.empty() && profileList[0].Repaired(); }

  std::vector<ClaimTimerData> claimTimerDataList;
  std::map<std::string, ClaimTimerData*> claimTimerDataDictionary;
  std::vector<FruitData> fruitDataList;
  std::map<std::string, FruitData*> fruitDataDictionary;
  std::vector<GiftOnShopData> giftOnShopDataList;
  std::map<std::string, GiftOnShopData*> giftOnShopDataDictionary;
  std::vector<GlobalConfigData> globalConfigDataList;
  std::map<std::string, GlobalConfigData*> globalConfigDataDictionary;
  std::vector<IapProduct> iapProductList;
  std::map<std::string, IapProduct*> iapProductDictionary;
  std::vector<LotteryData> lotteryDataList;
  std::map<std::string, LotteryData*> lotteryDataDictionary;
  std::vector<NotificationData> notificationDataList;
  std::map<int, NotificationData*> notificationDataDictionary;
  std::vector<PersonalInformationData> personalInformationDataList;
  std::map<std::string, PersonalInformationData*> personalInformationDataDictionary;
  std::vector<Profile> profileList;
  std::map<int, Profile*> profileDictionary;
  std::vector<ReleaseData> releaseDataList;
  std::map<std::string, ReleaseData*> releaseDataDictionary;
  std::vector<SlotData> slotDataList;
  std::map<std::string, SlotData*> slotDataDictionary;
  std::vector<WheelData> wheelDataList;
  std::map<std::string, WheelData*> wheelDataDictionary;

 private:
  void StartRemoteOverrides();

  static inline GameData* instance = nullptr;
};

#pragma once
// Decides how much the game gives away: the winning wheel row of the next spin and the next
// multiplier of a box. Both are weighted draws from candidate lists of the eligible entries; the
// lists are rebuilt whenever the coins or the dollars change.
// What may still be paid out comes from the release row of the player's advert count, bounded by
// the cash-out targets.
#include <string>
#include <vector>

#include "board/WeightedList.h"
#include "core/QvEventConnection.h"

class Profile;
class ReleaseData;
class WheelData;
class SlotData;
class GlobalConfigData;

class ReleaseController {
 public:
  // Preference stored once the first spin of this installation has been decided.
  static constexpr const char* kFirstRotateKey = "fist_rotate";
  // The wheel row that the first spin always wins.
  static constexpr const char* kFirstSpinId = "0";
  // What GetHitWheelDataId returns when no wheel row is eligible: no row wins (the scene shows
  // the empty cell 1).
  static constexpr const char* kNoWheelRowId = "";
  // What GetSlotsMultiple returns when no multiplier is eligible: the box keeps its multiplier.
  static constexpr int kNoMultiple = 0;

  // Created on first use over the registry's tables; lives for the process.
  static ReleaseController& Instance();
  // Forgets this run of the process: the next use starts as in a new process.
  static void Reset();

  // A controller over the given rows, subscribed to the balance events until it is destroyed.
  ReleaseController(Profile& profile, std::vector<ReleaseData*> releaseDataList, std::vector<WheelData*> wheelDataList,
                    std::vector<SlotData*> slotDataList, GlobalConfigData& globalData);
  ReleaseController(const ReleaseController&) = delete;
  ReleaseController& operator=(const ReleaseController&) = delete;

  // The id of the wheel row that wins the next spin.
  std::string GetHitWheelDataId();
  // The next box multiplier; the dollar-mode weights only once the first spin has happened.
  int GetSlotsMultiple(bool inDollarDropMode);
  // The dollars and coins that may still be released.
  float GetReleaseDollar();
  int GetReleaseCoin();

  void ResetWheelDataCandidataList();
  // true rebuilds the dollar-mode multipliers, false the coin-mode ones.
  void ResetSlotsMultiple(bool dollarChange);

  void OnDollarChange(const QvGame::EventArgs* data);
  void OnCoinChange(const QvGame::EventArgs* data);

  // --- the rules, on plain values ---

  // dollarMax - dollar, clamped to 0 .. cashOutDollarCount.
  static float DollarRoom(float dollarMax, float dollar, int cashOutDollarCount);
  // coinMax - coin, clamped to 0 .. cashOutCoinCount.
  static int CoinRoom(int coinMax, int coin, int cashOutCoinCount);
  // Whether a wheel row of this type may win: 0 needs more dollar room than its gap, 1 coin room,
  // 2 always, 3 and 4 coin room and at least the gap in dollar room; other types never.
  static bool IsWheelTypeAdmitted(int type, float dollarGap, float dollarRoom, int coinRoom);
  // The weight between start (progress 0) and end (progress 1), truncated toward zero.
  static int SlotChance(int startChance, int endChance, float progress);

  // Each wheel row id or multiplier with its weight, in table order.
  WeightedList<std::string> wheelCandidateList;
  WeightedList<int> slotsMultipleCoinList;
  WeightedList<int> slotsMultipleDollarList;
  Profile* profile;
  std::vector<ReleaseData*> releaseDataList;
  std::vector<WheelData*> wheelDataList;
  std::vector<SlotData*> slotDataList;
  GlobalConfigData* globalData;
  bool firstRotate = false;

 private:
  // The release row of the current advert count; past the end of the table the last row holds.
  const ReleaseData* CurrentReleaseData();
  // A cash-out target that is not positive is logged once per controller, not at every rebuild.
  float DollarProgress();
  int CoinProgress();

  int reportedAdsCount_ = -1;  // the advert count whose missing release row was last logged
  bool reportedDollarTarget_ = false;
  bool reportedCoinTarget_ = false;
  // Boxes draw at every ball: an empty list of multipliers is logged once per kind.
  bool reportedNoDollarSlot_ = false;
  bool reportedNoCoinSlot_ = false;
  QvGame::QvEventConnection dollarChange_, coinChange_;
};

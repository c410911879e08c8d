/*
 * Turns the player's balances and advert count into two kinds of weighted draw: a wheel row for a
 * spin and a multiplier for a box. A balance event rebuilds the wheel list and the multiplier list
 * of that currency, and the draws then read only these prepared lists. The rebuilds go through the
 * room and progress helpers, which combine the profile, the release row and the cash-out targets.
 * The first-spin flag links both draws: until a wheel result has been taken, boxes use the coin
 * weights.
 */
#include "board/ReleaseController.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include "core/Runtime.h"
#include "core/QvEventManager.h"
#include "data/GameData.h"
#include "data/GlobalConfigData.h"
#include "data/Profile.h"
#include "data/ReleaseData.h"
#include "data/SlotData.h"
#include "data/WheelData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"

using QvGame::QvEventManager;
using QvGame::QvEventType;

namespace {

// The pointers lead into the vector's own storage, so they hold only while that vector is neither
// reallocated nor destroyed.
template <class T>
std::vector<T*> RowPointers(std::vector<T>& rows) {
  std::vector<T*> pointers;
  for (T& row : rows) pointers.push_back(&row);
  return pointers;
}

// Compares the size and the address of the first row, not the contents: rows edited in place still
// count as the same, and two empty tables match.
template <class T>
bool SameRows(const std::vector<T*>& bound, std::vector<T>& rows) {
  return bound.size() == rows.size() && (rows.empty() || bound.front() == &rows.front());
}

// It stays subscribed to the bus until the process is reset.
std::unique_ptr<ReleaseController> instance;

}  // namespace

// A returned reference is good only until a later call finds other rows or Reset runs, since both
// destroy the controller behind it.
ReleaseController& ReleaseController::Instance() {
  // The table package is loaded first; without it there is no player to decide for. A registry
  // loaded again (a second start-up in one process, as tests do) holds new rows: the controller
  // is rebuilt on those instead of keeping pointers to the rows that went away.
  GameData& data = GameData::Instance();
  QvGame::Runtime::AddReset(&Reset);
  if (!instance || instance->profile != &data.profileList.at(0) ||
      instance->globalData != &data.globalConfigDataList.at(0) ||
      !SameRows(instance->releaseDataList, data.releaseDataList) ||
      !SameRows(instance->wheelDataList, data.wheelDataList) || !SameRows(instance->slotDataList, data.slotDataList)) {
    // The old controller goes first, so that its subscriptions end before the new one connects and
    // two controllers never answer the same event.
    instance.reset();
    instance.reset(new ReleaseController(data.profileList.at(0), RowPointers(data.releaseDataList),
                                         RowPointers(data.wheelDataList), RowPointers(data.slotDataList),
                                         data.globalConfigDataList.at(0)));
  }
  return *instance;
}

void ReleaseController::Reset() { instance.reset(); }

ReleaseController::ReleaseController(Profile& profile, std::vector<ReleaseData*> releaseDataList,
                                     std::vector<WheelData*> wheelDataList, std::vector<SlotData*> slotDataList,
                                     GlobalConfigData& globalData)
    : profile(&profile),
      releaseDataList(std::move(releaseDataList)),
      wheelDataList(std::move(wheelDataList)),
      slotDataList(std::move(slotDataList)),
      globalData(&globalData) {
  dollarChange_ = QvEventManager::Instance().Connect(QvEventType::DOLLARCHANGED, {this, &ReleaseController::OnDollarChange});
  coinChange_ = QvEventManager::Instance().Connect(QvEventType::COINCHANGED, {this, &ReleaseController::OnCoinChange});
  // The events report only later changes, so the lists are filled once here for the balances
  // already present.
  ResetWheelDataCandidataList();
  ResetSlotsMultiple(true);
  ResetSlotsMultiple(false);
  // Only the presence of the key counts; the stored value 0 is never read.
  firstRotate = !platform::Prefs::HasKey(kFirstRotateKey);
}


// The wheel depends on both currencies, the dollar multipliers on dollars alone, so the coin list
// can stay. A new advert count by itself rebuilds nothing; the lists take it up at their next
// rebuild.
void ReleaseController::OnDollarChange(const QvGame::EventArgs*) {
  ResetWheelDataCandidataList();
  ResetSlotsMultiple(true);
}

void ReleaseController::OnCoinChange(const QvGame::EventArgs*) {
  ResetWheelDataCandidataList();
  ResetSlotsMultiple(false);
}

// The first spin skips the candidate list, so neither the remaining room nor the weights can
// change its result. The flag is cleared and stored before the id is returned, so a second call
// already draws.
std::string ReleaseController::GetHitWheelDataId() {
  if (firstRotate) {
    firstRotate = false;
    platform::Prefs::SetInt(kFirstRotateKey, 0);
    return kFirstSpinId;
  }
  if (wheelCandidateList.empty()) {
    platform::Log::Error("ReleaseController: no WheelData row is eligible at {} dollars and {} coins; the spin wins nothing",
                         profile->Dollar(), profile->Coin());
    return kNoWheelRowId;
  }
  return wheelCandidateList.Draw();
}

int ReleaseController::GetSlotsMultiple(bool inDollarDropMode) {
  // Until the first spin every box draws from the coin weights, dollar balls included.
  bool dollarMode = inDollarDropMode && !firstRotate;
  const auto& list = dollarMode ? slotsMultipleDollarList : slotsMultipleCoinList;
  if (list.empty()) {
    // The exchange returns the old flag while setting it, so only the first empty draw of each
    // kind is logged.
    if (!std::exchange(dollarMode ? reportedNoDollarSlot_ : reportedNoCoinSlot_, true))
      platform::Log::Error("ReleaseController: no SlotData row has a positive {} weight; the box keeps its multiplier",
                           dollarMode ? "dollar" : "coin");
    return kNoMultiple;
  }
  return list.Draw();
}

// Without a release row the maximum counts as 0, which leaves no room for any balance of 0 or
// more.
float ReleaseController::GetReleaseDollar() {
  const ReleaseData* release = CurrentReleaseData();
  return DollarRoom(release ? release->DollarMax() : 0.0f, profile->Dollar(), globalData->CashOutDollarCount());
}

int ReleaseController::GetReleaseCoin() {
  const ReleaseData* release = CurrentReleaseData();
  return CoinRoom(release ? release->CoinMax() : 0, profile->Coin(), globalData->CashOutCoinCount());
}

// Both rooms are taken once, so every row is judged against the same balances. The 777 weight has
// to be set before the row is added, because the list keeps its own copy of the weight. A row
// whose weight is 0 or less is admitted but never listed, so the list can end up empty even with
// rows of type 2.
void ReleaseController::ResetWheelDataCandidataList() {
  wheelCandidateList.clear();
  float dollarRoom = GetReleaseDollar();
  int coinRoom = GetReleaseCoin();
  const ReleaseData* release = CurrentReleaseData();
  for (WheelData* row : wheelDataList) {
    if (!IsWheelTypeAdmitted(row->Type(), row->DollarGap(), dollarRoom, coinRoom)) continue;
    // The 777 row's weight follows the release row of the advert count.
    if (row->Type() == 0 && row->id == kFirstSpinId && release) row->SetChance(release->Chance7());
    wheelCandidateList.Add(row->id, row->Chance());
  }
}

void ReleaseController::ResetSlotsMultiple(bool dollarChange) {
  auto& list = dollarChange ? slotsMultipleDollarList : slotsMultipleCoinList;
  list.clear();
  float progress = dollarChange ? DollarProgress() : static_cast<float>(CoinProgress());
  for (SlotData* row : slotDataList) {
    // Both modes write the same chance field, so it shows whichever rebuild ran last; draws are
    // unaffected, as they use the weights copied into the lists.
    row->chance = dollarChange ? SlotChance(row->StartChanceDollar(), row->EndChanceDollar(), progress)
                               : SlotChance(row->StartChanceCoin(), row->EndChanceCoin(), progress);
    list.Add(row->multiple, row->chance);
  }
}

// With a maximum of 50, a balance of 20 and a target of 25, the room of 30 is cut to 25; a balance
// of 60 gives 0.
float ReleaseController::DollarRoom(float dollarMax, float dollar, int cashOutDollarCount) {
  float room = dollarMax - dollar;
  if (room < 0.0f) return 0.0f;
  return std::min(room, static_cast<float>(cashOutDollarCount));
}

int ReleaseController::CoinRoom(int coinMax, int coin, int cashOutCoinCount) {
  // The subtraction is done in 64 bits because a large maximum minus a negative balance could
  // overflow an int.
  int64_t room = static_cast<int64_t>(coinMax) - coin;
  if (room < 0) return 0;
  return static_cast<int>(std::min<int64_t>(room, cashOutCoinCount));
}

bool ReleaseController::IsWheelTypeAdmitted(int type, float dollarGap, float dollarRoom, int coinRoom) {
  switch (type) {
    case 0:
      // Strictly more than the gap: with no dollar room left, a row of gap 0 is refused here,
      // while types 3 and 4 would still admit it given coin room.
      return dollarRoom > dollarGap;
    case 1:
      return coinRoom >= 1;
    case 2:
      return true;
    case 3:
    case 4:
      return coinRoom >= 1 && dollarRoom >= dollarGap;
    default:
      return false;
  }
}

int ReleaseController::SlotChance(int startChance, int endChance, float progress) {
  float chance = static_cast<float>(startChance) + progress * static_cast<float>(endChance - startChance);
  // A float beyond the int range has no defined conversion; such a weight is saturated instead.
  constexpr float kLimit = 2147483520.0f;  // the largest float below 2^31
  return static_cast<int>(std::clamp(chance, -kLimit, kLimit));
}

// The advert count is used directly as a row index: with five rows, a count of 7 gives row 4. The
// smallest int marks the empty table as already reported, and a missing row is logged again only
// when the count differs from the last one logged.
const ReleaseData* ReleaseController::CurrentReleaseData() {
  if (releaseDataList.empty()) {
    if (reportedAdsCount_ != std::numeric_limits<int>::min()) {
      platform::Log::Error("ReleaseController: the ReleaseData table has no rows; nothing is released");
      reportedAdsCount_ = std::numeric_limits<int>::min();
    }
    return nullptr;
  }
  int adsCount = profile->AdsCount();
  int last = static_cast<int>(releaseDataList.size()) - 1;
  int index = std::clamp(adsCount, 0, last);
  if (index != adsCount && adsCount != reportedAdsCount_) {
    platform::Log::Error("ReleaseController: ReleaseData has no row for the advert count {}; row {} is used",
                         adsCount, index);
    reportedAdsCount_ = adsCount;
  }
  return releaseDataList[index];
}

float ReleaseController::DollarProgress() {
  int target = globalData->CashOutDollarCount();
  if (target <= 0) {
    if (!std::exchange(reportedDollarTarget_, true))
      platform::Log::Error("ReleaseController: GlobalConfigData cashOutDollarCount is {}, not a positive target; "
                           "the dollar weights stay at their start values", target);
    return 0.0f;
  }
  return profile->Dollar() / static_cast<float>(target);
}

// With a target of 100, 99 coins give 0 and keep the start weights, 100 give 1 and the end
// weights, and 250 give 2.
int ReleaseController::CoinProgress() {
  int target = globalData->CashOutCoinCount();
  if (target <= 0) {
    if (!std::exchange(reportedCoinTarget_, true))
      platform::Log::Error("ReleaseController: GlobalConfigData cashOutCoinCount is {}, not a positive target; "
                           "the coin weights stay at their start values", target);
    return 0;
  }
  // Whole cash-out amounts only: the coin weights move in steps.
  return profile->Coin() / target;
}

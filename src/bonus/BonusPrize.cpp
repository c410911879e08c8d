/*
 * Draws the prizes of a bonus game, credits them to a profile and formats them for display.
 * DrawGame lets DrawPaid fill the first three places and appends the decoys; these are plain
 * values, and no balance changes until Credit is called on one. The draws share one random
 * generator, so reordering them changes which prizes a given generator state yields.
 */
#include "bonus/BonusPrize.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "board/Balance.h"
#include "board/ReleaseController.h"
#include "data/GlobalConfigData.h"
#include "data/Profile.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace {

// 1000 times an integer of [range[0], range[1]).
float Thousands(const std::vector<int>& range, const char* column) {
  if (range.size() != 2) {
    platform::Log::Error("GlobalConfigData: {} needs two values [low,high], has {}; paying 1000 coins", column,
                         range.size());
    return 1000.0f;
  }
  // The range 2, 5 gives 2000, 3000 or 4000.
  return 1000.0f * static_cast<float>(platform::Random::Range(range[0], range[1]));
}

}  // namespace

std::array<BonusPrize, BonusPrize::kPaid> BonusPrize::DrawPaid(const Profile& profile,
                                                               const GlobalConfigData& globalData,
                                                               float releaseDollar) {
  std::array<BonusPrize, kPaid> paid;
  paid[0] = {kCoin, Thousands(globalData.CoinRangeNoAds(), "coinRangeNoAds")};
  if (releaseDollar > 0) {
    // An allowance of 5 makes m 10, so a base of 0.25 pays 2.50; an allowance of 2 caps that at 2,
    // and one of 0.2 keeps m at 1 and pays 0.20 at most.
    float m = releaseDollar > 1 ? 10.0f : 1.0f;
    float base = kDollarRandomArray1[platform::Random::Range(0, static_cast<int>(kDollarRandomArray1.size()))];
    paid[1] = {kDollar, std::min(m * base, releaseDollar)};
  } else {
    paid[1] = {kCoin, Thousands(globalData.CoinRangeAds(), "coinRangeAds")};
  }
  // The balls number 10 to 19, and a player with exactly 30 gets coins.
  if (profile.DragBallCount() < kFewBalls)
    paid[2] = {kDice, static_cast<float>(platform::Random::Range(10, 20))};
  else
    paid[2] = {kCoin, Thousands(globalData.CoinRangeAds(), "coinRangeAds")};
  return paid;
}

BonusPrize BonusPrize::DrawDecoy() {
  return {kDollar, kDollarRandomArray2[platform::Random::Range(0, static_cast<int>(kDollarRandomArray2.size()))]};
}

std::array<BonusPrize, BonusPrize::kPaid + BonusPrize::kDecoys> BonusPrize::DrawGame(const Profile& profile,
                                                                                   const GlobalConfigData& globalData) {
  std::array<BonusPrize, kPaid + kDecoys> prizes;
  std::ranges::copy(DrawPaid(profile, globalData, ReleaseController::Instance().GetReleaseDollar()), prizes.begin());
  for (size_t i = kPaid; i < prizes.size(); ++i) prizes[i] = DrawDecoy();
  return prizes;
}

// Coins and balls lose any fraction, dollars keep it. An unknown kind changes no balance.
void BonusPrize::Credit(Profile& profile) const {
  if (name == kCoin)
    profile.SetCoin(profile.Coin() + static_cast<int>(count));
  else if (name == kDollar)
    profile.SetDollar(profile.Dollar() + count);
  else if (name == kDice)
    profile.SetDragBallCount(profile.DragBallCount() + static_cast<int>(count));
  else
    platform::Log::Error("bonus prize of unknown kind \"{}\" not credited", name);
}

std::string BonusPrize::Label() const {
  if (name != kDollar) return std::to_string(static_cast<int64_t>(count));
  // Splitting whole cents avoids float noise: 750 gives "$7.50", 1200 gives "$12".
  const int64_t cents = Balance::Cents(count);
  const std::string whole = "$" + std::to_string(cents / 100);
  return cents % 100 == 0 ? whole : whole + fmt::format(".{:02}", cents % 100);
}

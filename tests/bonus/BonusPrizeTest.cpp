/*
 * Checks what the bonus games can pay: the amounts and kinds drawn for the three paid prizes, the
 * decoys, the crediting of balances and the label text. The draws are random, so the tests repeat
 * them, collect the distinct amounts in a set and compare it with the full set expected; a missing
 * amount fails as well as an extra one. The allowance, the coin ranges and the ball count decide
 * which kind and range a prize gets.
 */
#include <gtest/gtest.h>

#include <set>

#include "bonus/BonusFixture.h"
#include "bonus/BonusPrize.h"
#include "data/GameData.h"
#include "support/EngineFixture.h"

namespace {

class BonusPrizeTest : public testing_support::BonusFixture {
 protected:
  static GlobalConfigData& config() { return GameData::Instance().globalConfigDataList.at(0); }
  // Every amount the paid prize at position `which` takes over many draws.
  std::set<float> Amounts(int which, float releaseDollar, std::string* kind = nullptr) {
    std::set<float> seen;
    for (int i = 0; i < 300; ++i) {
      BonusPrize prize = BonusPrize::DrawPaid(profile(), config(), releaseDollar)[which];
      seen.insert(prize.count);
      // Only the kind of the last draw is kept, so a kind that varied between draws would not show
      // here.
      if (kind) *kind = prize.name;
    }
    return seen;
  }
};

// Amounts cut to the allowance fall together in the set: with 1.8, both 2.0 and 2.5 become 1.8,
// which leaves three values out of four.
TEST_F(BonusPrizeTest, TheDollarPrizeNeverPassesTheAllowance) {
  struct Case {
    float releaseDollar;
    std::set<float> amounts;
  };
  const Case cases[] = {
      {0.12f, {0.1f, 0.12f}},                // 0.15, 0.2 and 0.25 are cut to the allowance
      {0.3f, {0.1f, 0.15f, 0.2f, 0.25f}},    // below a dollar: the base amounts
      {1.8f, {1.0f, 1.5f, 1.8f}},            // above a dollar: ten times, cut to 1.8
      {5.0f, {1.0f, 1.5f, 2.0f, 2.5f}},
  };
  for (const Case& c : cases) {
    std::string kind;
    EXPECT_EQ(Amounts(1, c.releaseDollar, &kind), c.amounts) << "allowance " << c.releaseDollar;
    EXPECT_EQ(kind, BonusPrize::kDollar);
  }
}

// Ranges count in thousands of coins, so {3, 6} gives 3000, 4000 or 5000. The first prize uses the
// other range, where {1, 2} leaves 1000 alone.
TEST_F(BonusPrizeTest, WithoutAllowanceTheSecondPrizeIsCoinsFromTheAdvertRange) {
  config().SetCoinRangeAds({3, 6});
  config().SetCoinRangeNoAds({1, 2});
  std::string kind;
  EXPECT_EQ(Amounts(1, 0.0f, &kind), (std::set<float>{3000, 4000, 5000}));
  EXPECT_EQ(kind, BonusPrize::kCoin);
  EXPECT_EQ(Amounts(0, 0.0f, &kind), (std::set<float>{1000}));  // the upper bound is excluded
}

TEST_F(BonusPrizeTest, PlayersShortOfBallsGetBallsFromTheThirdPrize) {
  config().SetCoinRangeAds({3, 4});
  std::string kind;
  // 29 is the last count that still gets balls, between 10 and 19 of them; from 30 on the prize is
  // coins.
  profile().SetDragBallCount(29);
  std::set<float> balls = Amounts(2, 0.0f, &kind);
  EXPECT_EQ(kind, BonusPrize::kDice);
  EXPECT_EQ(*balls.begin(), 10.0f);
  EXPECT_EQ(*balls.rbegin(), 19.0f);
  profile().SetDragBallCount(30);
  EXPECT_EQ(Amounts(2, 0.0f, &kind), (std::set<float>{3000}));
  EXPECT_EQ(kind, BonusPrize::kCoin);
}

TEST_F(BonusPrizeTest, ABrokenCoinRangeIsReportedAndStillPays) {
  testing_support::LogCapture log;
  config().SetCoinRangeNoAds({5});
  EXPECT_EQ(BonusPrize::DrawPaid(profile(), config(), 0)[0].count, 1000.0f);
  EXPECT_TRUE(log.Contains("coinRangeNoAds needs two values"));
}

TEST_F(BonusPrizeTest, DecoysAreDollarsFromTheirOwnList) {
  std::set<float> seen;
  for (int i = 0; i < 500; ++i) {
    BonusPrize decoy = BonusPrize::DrawDecoy();
    EXPECT_EQ(decoy.name, BonusPrize::kDollar);
    seen.insert(decoy.count);
  }
  // Both sides are sets, so a value listed more than once in the array would count once.
  EXPECT_EQ(seen, std::set<float>(BonusPrize::kDollarRandomArray2.begin(), BonusPrize::kDollarRandomArray2.end()));
}

TEST_F(BonusPrizeTest, CreditAddsToTheRightBalanceAndShowsTheAmountShort) {
  profile().SetCoin(100);
  profile().SetDollar(1.0f);
  profile().SetDragBallCount(5);
  BonusPrize{BonusPrize::kCoin, 12000}.Credit(profile());
  BonusPrize{BonusPrize::kDollar, 0.15f}.Credit(profile());
  BonusPrize{BonusPrize::kDice, 17}.Credit(profile());
  testing_support::LogCapture log;
  // An unknown kind is logged and changes no balance; the sums checked below come from the three
  // credits before it, such as 5 + 17 = 22 balls.
  BonusPrize{"gem", 3}.Credit(profile());
  EXPECT_EQ(profile().Coin(), 12100);
  EXPECT_FLOAT_EQ(profile().Dollar(), 1.15f);
  EXPECT_EQ(profile().DragBallCount(), 22);
  EXPECT_TRUE(log.Contains("unknown kind \"gem\""));
}

// Whole dollars are shown without decimals and all other sums with two, so 12 becomes "$12" and
// 6.5 becomes "$6.50". Coins and balls are plain whole numbers.
TEST(BonusPrizeLabelTest, CardsAndEggsShowMoneyOneWay) {
  const struct {
    const char* kind;
    float count;
    const char* label;
  } cases[] = {
      {BonusPrize::kDollar, 0.15f, "$0.15"}, {BonusPrize::kDollar, 6.5f, "$6.50"}, {BonusPrize::kDollar, 7.5f, "$7.50"},
      {BonusPrize::kDollar, 0.1f, "$0.10"},  {BonusPrize::kDollar, 12.0f, "$12"},  {BonusPrize::kDollar, 2.25f, "$2.25"},
      {BonusPrize::kCoin, 12000.0f, "12000"}, {BonusPrize::kDice, 5.0f, "5"},
  };
  for (const auto& c : cases) EXPECT_EQ((BonusPrize{c.kind, c.count}.Label()), c.label) << c.kind << " " << c.count;
}

}  // namespace

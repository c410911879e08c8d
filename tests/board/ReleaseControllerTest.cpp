/*
 * Checks how the controller turns balances, the advert count and table rows into weighted lists,
 * and how wheel rows and ball multiples are drawn from them. The static rules are tested first
 * with plain numbers. The fixture tests then fill rows, build a controller over pointers to them
 * and change the profile, whose coin and dollar setters make the controller rebuild its lists.
 * Rows have to be added before Make, which collects the pointers at that moment. A new advert
 * count takes effect only at the next rebuild.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>

#include "board/ReleaseController.h"
#include "data/GlobalConfigData.h"
#include "data/Profile.h"
#include "data/ReleaseData.h"
#include "data/SlotData.h"
#include "data/WheelData.h"
#include "platform/engine/Files.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Random.h"
#include "support/EngineFixture.h"

namespace {

using testing_support::LogCapture;

// Type 0 needs a dollar room strictly above the gap, so 1.0 against 1.0 is refused, while types 3
// and 4 accept equality but also need coin room. Type 1 looks at coin room alone, type 2 is
// admitted with no room at all, and unknown types are refused however much room there is.
TEST(ReleaseRulesTest, WheelTypesAdmitByTheirRoomsStrictOnlyForType0) {
  struct Case {
    int type;
    float gap, dollarRoom;
    int coinRoom;
    bool admitted;
  };
  const Case cases[] = {
      {0, 1.0f, 1.5f, 0, true},   {0, 1.0f, 1.0f, 5, false},  // dollar room equal to the gap
      {1, 9.0f, 0.0f, 1, true},   {1, 0.0f, 9.0f, 0, false},  // coin room 0
      {2, 9.0f, 0.0f, 0, true},   {3, 1.0f, 1.0f, 1, true},   // equality admitted
      {3, 1.0f, 0.99f, 1, false}, {3, 1.0f, 5.0f, 0, false}, {4, 2.0f, 2.0f, 3, true},
      {4, 2.0f, 2.0f, 0, false},  {5, 0.0f, 9.0f, 9, false},  {-1, 0.0f, 9.0f, 9, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " gap " << c.gap << " dollar room " << c.dollarRoom
                                    << " coin room " << c.coinRoom);
    EXPECT_EQ(ReleaseController::IsWheelTypeAdmitted(c.type, c.gap, c.dollarRoom, c.coinRoom), c.admitted);
  }
}

// A room is the maximum less the balance, held between 0 and the cash-out target: 5 - 2 gives 3, 5
// - 7 gives 0, and 500 - 0 is cut to 100.
TEST(ReleaseRulesTest, RoomsAreClampedToZeroAndTheCashOutTarget) {
  EXPECT_FLOAT_EQ(ReleaseController::DollarRoom(5.0f, 2.0f, 100), 3.0f);
  EXPECT_FLOAT_EQ(ReleaseController::DollarRoom(5.0f, 7.0f, 100), 0.0f);
  EXPECT_FLOAT_EQ(ReleaseController::DollarRoom(500.0f, 0.0f, 100), 100.0f);
  EXPECT_EQ(ReleaseController::CoinRoom(20000, 15000, 10000), 5000);
  EXPECT_EQ(ReleaseController::CoinRoom(20000, 25000, 10000), 0);
  EXPECT_EQ(ReleaseController::CoinRoom(50000, 0, 10000), 10000);
  // The difference is 4294967294, which a 32-bit int cannot hold, so it has to be taken in a wider
  // type before it is cut to the target.
  EXPECT_EQ(ReleaseController::CoinRoom(2147483647, -2147483647, 10000), 10000);  // no overflow
}

TEST(ReleaseRulesTest, SlotChanceInterpolatesAndTruncatesTowardZero) {
  EXPECT_EQ(ReleaseController::SlotChance(10, 20, 0.0f), 10);
  EXPECT_EQ(ReleaseController::SlotChance(10, 20, 1.0f), 20);
  EXPECT_EQ(ReleaseController::SlotChance(1, 5, 0.475f), 2);   // 2.9
  EXPECT_EQ(ReleaseController::SlotChance(5, 1, 0.525f), 2);   // 2.9 falling
  // Rounding down would give -3 here; dropping the fraction gives -2.
  EXPECT_EQ(ReleaseController::SlotChance(0, -4, 0.6f), -2);   // -2.4
  // 2147483520 is the largest float below 2^31. The result has to be limited before the
  // conversion, because converting a float outside the int range is undefined in C++.
  EXPECT_EQ(ReleaseController::SlotChance(0, 100, 1e30f), 2147483520);
}

// Rows built in memory; the wheel rows are bound to record files in the test's data folder.
class ReleaseControllerTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::filesystem::create_directories(dataDir / "json");
    global.SetCashOutCoinCount(10000);
    global.SetCashOutDollarCount(100);
    AddRelease(50.0f, 20000, 7);
  }

  // The order of the calls matters: the first row serves advert count 0, the next one count 1, and
  // so on.
  void AddRelease(float dollarMax, int coinMax, int chance7) {
    ReleaseData& row = releases.emplace_back();
    row.SetDollarMax(dollarMax);
    row.SetCoinMax(coinMax);
    row.SetChance7(chance7);
  }
  WheelData& AddWheel(const std::string& id, int type, int chance, float dollarGap) {
    WheelData& row = wheels.emplace_back();
    row.id = id;
    row.Attach(id);
    row.SetType(type);
    row.SetChance(chance);
    row.SetDollarGap(dollarGap);
    return row;
  }
  // The start weights hold at progress 0 and the end weights at progress 1, which is one full
  // cash-out target; beyond that the line goes on past the end weight.
  void AddSlot(int multiple, int startCoin, int endCoin, int startDollar, int endDollar) {
    SlotData& row = slots.emplace_back();
    row.multiple = multiple;
    row.SetStartChanceCoin(startCoin);
    row.SetEndChanceCoin(endCoin);
    row.SetStartChanceDollar(startDollar);
    row.SetEndChanceDollar(endDollar);
  }

  // A controller after the first spin, unless asked for a fresh installation.
  std::unique_ptr<ReleaseController> Make(bool freshInstall = false) {
    // The key has to be stored before the controller is built, since firstRotate is already
    // settled when Make returns. Without it the first draw would answer "0" whatever the weights
    // are.
    if (!freshInstall) platform::Prefs::SetInt(ReleaseController::kFirstRotateKey, 0);
    std::vector<ReleaseData*> r;
    std::vector<WheelData*> w;
    std::vector<SlotData*> s;
    // The controller works on the fixture's own rows, which is why tests can read its writes back
    // through row0.Chance() and slots[0].chance.
    for (auto& row : releases) r.push_back(&row);
    for (auto& row : wheels) w.push_back(&row);
    for (auto& row : slots) s.push_back(&row);
    return std::make_unique<ReleaseController>(profile, r, w, s, global);
  }

  // The weight each id holds in the list.
  static std::map<std::string, int> Counts(const WeightedList<std::string>& list) {
    // Entries without a positive weight are not in the list, so their ids are missing from the map
    // rather than present with 0.
    std::map<std::string, int> counts;
    for (const auto& entry : list.entries()) counts[entry.value] += static_cast<int>(entry.weight);
    return counts;
  }
  static int CountOf(const WeightedList<int>& list, int value) { return static_cast<int>(list.WeightOf(value)); }

  // Each controller is a local of its test, so it is gone before the profile it reacts to and the
  // rows it points at.
  Profile profile;
  GlobalConfigData global;
  std::deque<ReleaseData> releases;  // deques keep the rows in place as they are added
  std::deque<WheelData> wheels;
  std::deque<SlotData> slots;
};

TEST_F(ReleaseControllerTest, CandidateListRepeatsEachAdmittedRowByItsWeight) {
  profile.SetCoin(15000);    // coin room 5000
  profile.SetDollar(49.0f);  // dollar room 1
  AddWheel("0", 0, 1, 0.5f);   // weight replaced by chance7 = 7
  AddWheel("2", 1, 3, 0.0f);
  AddWheel("3", 2, 2, 0.0f);
  AddWheel("4", 3, 4, 1.0f);   // dollar room equals the gap: admitted
  AddWheel("5", 0, 5, 1.0f);   // dollar room equals the gap: not admitted
  AddWheel("6", 4, 0, 0.0f);   // weight 0: no entry
  AddWheel("7", 2, -3, 0.0f);  // negative weight: no entry
  AddWheel("8", 9, 5, 0.0f);   // unknown type
  auto controller = Make();
  // The map is sorted by id and so says nothing about the order of the entries; the first and last
  // ones are checked for that.
  EXPECT_EQ(Counts(controller->wheelCandidateList),
            (std::map<std::string, int>{{"0", 7}, {"2", 3}, {"3", 2}, {"4", 4}}));
  // Table order is kept.
  EXPECT_EQ(controller->wheelCandidateList.entries().front().value, "0");
  EXPECT_EQ(controller->wheelCandidateList.entries().back().value, "4");
}

TEST_F(ReleaseControllerTest, Row0FollowsChance7OfTheAdvertCountAndIsSaved) {
  AddRelease(50.0f, 20000, 11);
  WheelData& row0 = AddWheel("0", 0, 1, 0.0f);
  AddWheel("3", 2, 1, 0.0f);
  auto controller = Make();
  EXPECT_EQ(row0.Chance(), 7);
  profile.SetAdsCount(1);  // the advert count alone rebuilds nothing
  EXPECT_EQ(row0.Chance(), 7);
  // Any balance change will do: the rebuild reads the advert count anew, takes release row 1 and
  // copies its 11 into row "0".
  profile.SetCoin(10);
  EXPECT_EQ(row0.Chance(), 11);
  EXPECT_EQ(Counts(controller->wheelCandidateList)["0"], 11);
  auto file = platform::Files::ReadText(row0.JsonFilePath());
  ASSERT_TRUE(file);
  EXPECT_EQ(nlohmann::json::parse(*file)["chance"], 11);
}

TEST_F(ReleaseControllerTest, BalanceEventsRebuildTheLists) {
  AddWheel("2", 1, 3, 0.0f);
  AddWheel("3", 2, 1, 0.0f);
  AddWheel("4", 3, 2, 1.0f);
  // Row "0" is added last here and still gets weight 7 instead of its own 1, so it is not found by
  // its place in the table.
  AddWheel("0", 0, 1, 0.0f);
  auto controller = Make();
  EXPECT_EQ(controller->wheelCandidateList.total(), 3 + 1 + 2 + 7);
  profile.SetCoin(20000);  // reaches coinMax: coin room 0, types 1, 3 and 4 drop out
  EXPECT_EQ(Counts(controller->wheelCandidateList), (std::map<std::string, int>{{"3", 1}, {"0", 7}}));
  EXPECT_EQ(controller->GetReleaseCoin(), 0);
  // Row "0" has gap 0 and the room is now 0 as well; type 0 needs strictly more, so equality drops
  // it.
  profile.SetDollar(50.0f);  // dollar room 0: the dollar row drops out too
  EXPECT_EQ(Counts(controller->wheelCandidateList), (std::map<std::string, int>{{"3", 1}}));
  EXPECT_FLOAT_EQ(controller->GetReleaseDollar(), 0.0f);
}

// Coin progress counts whole targets only: 9999 of 10000 is still progress 0 and keeps the start
// weights, and 10000 is progress 1 and takes the end weights.
TEST_F(ReleaseControllerTest, CoinWeightsStepAtWholeCashOutAmounts) {
  AddSlot(1, 10, 30, 0, 0);
  AddSlot(5, 4, 0, 0, 0);
  auto controller = Make();
  profile.SetCoin(9999);
  EXPECT_EQ(CountOf(controller->slotsMultipleCoinList, 1), 10);
  EXPECT_EQ(CountOf(controller->slotsMultipleCoinList, 5), 4);
  profile.SetCoin(10000);
  EXPECT_EQ(CountOf(controller->slotsMultipleCoinList, 1), 30);
  EXPECT_EQ(CountOf(controller->slotsMultipleCoinList, 5), 0);  // weight 0: no entry
  // Progress 2 gives 10 + 2 * 20 = 50 for multiple 1 and 4 + 2 * -4 = -4 for multiple 5.
  profile.SetCoin(20000);                                       // twice the target: twice the way
  EXPECT_EQ(CountOf(controller->slotsMultipleCoinList, 1), 50);
  EXPECT_EQ(controller->slotsMultipleCoinList.total(), 50);       // weight -4: no entry
}

TEST_F(ReleaseControllerTest, DollarWeightsFollowTheBalanceAndShareTheChanceField) {
  AddSlot(2, 8, 8, 1, 5);
  auto controller = Make();
  profile.SetDollar(47.5f);  // progress 0.475: 1 + 0.475 * 4 = 2.9
  EXPECT_EQ(CountOf(controller->slotsMultipleDollarList, 2), 2);
  EXPECT_EQ(slots[0].chance, 2);
  // The dollar list keeps the weight it was built with, so it still answers 2 while the row's
  // field reads 8. A draw must therefore take its weights from the list and not from the rows.
  profile.SetCoin(0);  // the coin rebuild writes the same field last
  EXPECT_EQ(slots[0].chance, 8);
  EXPECT_EQ(CountOf(controller->slotsMultipleDollarList, 2), 2);
}

// No wheel row "0" exists here, so that answer comes from the first-spin rule and not from a draw.
// Multiple 1 has only a coin weight and multiple 7 only a dollar weight, so each result tells
// which list was used.
TEST_F(ReleaseControllerTest, FirstSpinOfAnInstallationIsRow0AndUsesCoinWeightsUntilThen) {
  AddWheel("3", 2, 1, 0.0f);
  AddSlot(1, 1, 1, 0, 0);
  AddSlot(7, 0, 0, 1, 1);
  auto controller = Make(true);
  EXPECT_TRUE(controller->firstRotate);
  EXPECT_EQ(controller->GetSlotsMultiple(true), 1);  // dollar ball, but coin weights before the first spin
  EXPECT_EQ(controller->GetHitWheelDataId(), "0");
  // The key is spelled out instead of using the constant: if its text changed, installations that
  // stored this one would count as fresh again.
  EXPECT_TRUE(platform::Prefs::HasKey("fist_rotate"));
  EXPECT_EQ(controller->GetHitWheelDataId(), "3");
  EXPECT_EQ(controller->GetSlotsMultiple(true), 7);
  EXPECT_EQ(controller->GetSlotsMultiple(false), 1);
  controller.reset();
  EXPECT_FALSE(Make(true)->firstRotate);  // the next start remembers it
}

TEST_F(ReleaseControllerTest, DrawsFollowTheWeights) {
  AddWheel("3", 2, 1, 0.0f);
  AddWheel("4", 2, 3, 0.0f);
  auto controller = Make();
  platform::Random::Seed(42);
  std::map<std::string, int> wins;
  for (int i = 0; i < 4000; ++i) ++wins[controller->GetHitWheelDataId()];
  EXPECT_EQ(wins.size(), 2u);
  // The weights 1 and 3 give row "4" a share of 3 / 4. Over 4000 draws the standard deviation is
  // about 0.007, so 0.03 leaves ample margin.
  EXPECT_NEAR(wins["4"] / 4000.0, 0.75, 0.03);
}

TEST_F(ReleaseControllerTest, AdvertCountPastTheTableUsesTheLastRowAndSaysSoOnce) {
  AddRelease(100.0f, 30000, 9);
  WheelData& row0 = AddWheel("0", 0, 1, 0.0f);
  profile.SetAdsCount(5);
  LogCapture log;
  auto controller = Make();
  EXPECT_EQ(row0.Chance(), 9);
  // The last row's 30000 coins are cut to the cash-out target of 10000.
  EXPECT_EQ(controller->GetReleaseCoin(), 10000);
  EXPECT_FLOAT_EQ(controller->GetReleaseDollar(), 100.0f);
  EXPECT_EQ(log.Count("ReleaseData has no row for the advert count 5; row 1 is used"), 1);
}

TEST_F(ReleaseControllerTest, EmptyListsDrawNothingAndSaySo) {
  AddWheel("2", 1, 3, 0.0f);
  AddSlot(3, 0, 0, -1, -1);
  profile.SetCoin(20000);
  auto controller = Make();
  // The capture starts after the controller is built, so the messages counted below come from the
  // draws alone.
  LogCapture log;
  EXPECT_EQ(controller->GetHitWheelDataId(), ReleaseController::kNoWheelRowId);
  EXPECT_EQ(controller->GetSlotsMultiple(false), ReleaseController::kNoMultiple);
  EXPECT_EQ(controller->GetSlotsMultiple(true), ReleaseController::kNoMultiple);
  EXPECT_TRUE(log.Contains("no WheelData row is eligible"));
  EXPECT_TRUE(log.Contains("no SlotData row has a positive coin weight"));
  EXPECT_TRUE(log.Contains("no SlotData row has a positive dollar weight"));
  // A box draws at every ball: the empty list is said once.
  for (int ball = 0; ball < 30; ++ball) controller->GetSlotsMultiple(ball % 2 == 0);
  EXPECT_EQ(log.Count("no SlotData row has a positive coin weight"), 1);
  EXPECT_EQ(log.Count("no SlotData row has a positive dollar weight"), 1);
}

// Progress is the balance divided by the target, which a target of 0 rules out; the weights then
// stay at their start values, 3 and 2, although both balances are above zero.
TEST_F(ReleaseControllerTest, ZeroCashOutTargetKeepsStartWeightsWithAnError) {
  global.SetCashOutCoinCount(0);
  global.SetCashOutDollarCount(0);
  AddSlot(4, 3, 9, 2, 6);
  profile.SetCoin(500);
  profile.SetDollar(5.0f);
  LogCapture log;
  auto controller = Make();
  EXPECT_EQ(CountOf(controller->slotsMultipleCoinList, 4), 3);
  EXPECT_EQ(CountOf(controller->slotsMultipleDollarList, 4), 2);
  // Every balance change rebuilds the lists; the bad targets are said once.
  for (int coin = 501; coin < 520; ++coin) profile.SetCoin(coin);
  profile.SetDollar(6.0f);
  EXPECT_EQ(log.Count("GlobalConfigData cashOutCoinCount is 0"), 1);
  EXPECT_EQ(log.Count("GlobalConfigData cashOutDollarCount is 0"), 1);
}

}  // namespace

namespace {

TEST_F(ReleaseControllerTest, HugeWeightsAndBalancesDrawWithoutExpandingAnyList) {
  // A dollar balance of 3e38 saturates every computed slot weight at about 2^31.
  profile.SetDollar(3e38f);
  AddSlot(2, 1, 1, 0, 1);
  AddSlot(3, 1, 1, 0, 1);
  // Type 2 needs no room, so these rows stay admitted under the huge dollar balance. The weights
  // stand at about 2 to 1, hence the expected share of 2 / 3.
  AddWheel("3", 2, 2147483647, 0.0f);
  AddWheel("4", 2, 1073741824, 0.0f);
  auto controller = Make();
  // The sum is 3221225471, past the int range, so the totals have to be 64-bit and the literals
  // carry LL.
  EXPECT_EQ(controller->wheelCandidateList.total(), 2147483647LL + 1073741824LL);
  EXPECT_EQ(controller->slotsMultipleDollarList.total(), 2LL * 2147483520);
  platform::Random::Seed(7);
  std::map<std::string, int> wins;
  std::map<int, int> multiples;
  for (int i = 0; i < 3000; ++i) {
    ++wins[controller->GetHitWheelDataId()];
    ++multiples[controller->GetSlotsMultiple(true)];
  }
  EXPECT_NEAR(wins["3"] / 3000.0, 2.0 / 3.0, 0.03);
  EXPECT_NEAR(multiples[2] / 3000.0, 0.5, 0.03);
}

// Points run from 0 to total - 1. "a" covers 0 and 1, "c" covers 2 to 4, and the entries with
// weight 0 and -5 are dropped without taking a point or lowering the total.
TEST(WeightedListTest, PointsMapToTheEntryWhoseRunningSumPassesThem) {
  WeightedList<std::string> list;
  list.Add("a", 2);
  list.Add("none", 0);
  list.Add("b", -5);
  list.Add("c", 3);
  ASSERT_EQ(list.total(), 5);
  const char* expected[] = {"a", "a", "c", "c", "c"};
  for (int p = 0; p < 5; ++p) EXPECT_EQ(list.At(p), expected[p]) << p;
  EXPECT_EQ(list.entries().size(), 2u);
}

}  // namespace

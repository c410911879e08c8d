/*
 * Checks how many balls a player gets for time away and how the ball stock refills while a counter
 * is on screen. The first group calls static rules with plain numbers and needs no engine. The
 * second builds a real counter, steps engine time, and reads the outcome from the profile, the two
 * texts and the stored start time. Both the tests and the counter work on the same profile and
 * configuration rows, so a test sets its stock and switches before it makes the counter.
 */
#include <gtest/gtest.h>

#include <limits>

#include "board/BallDisPlay.h"
#include "data/GameData.h"
#include "data/TimeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"
#include "services/RemoteData.h"
#include "support/EngineFixture.h"

namespace {

using platform::GameObject;
using testing_support::LogCapture;

TEST(BallDisPlayRulesTest, OfflineBallsAreOnePerIntervalUpToTheMaximum) {
  EXPECT_EQ(BallDisPlay::OfflineBalls(7200, 600, 10), 10);  // 12 capped
  // Whole intervals count: 3599 / 600 is 5.99, so one second short of the sixth ball still gives
  // 5.
  EXPECT_EQ(BallDisPlay::OfflineBalls(3599, 600, 10), 5);
  EXPECT_EQ(BallDisPlay::OfflineBalls(-50, 600, 10), 0);    // the clock went back
  LogCapture log;
  // A zero interval cannot be divided by: the result is no balls, plus a log line naming the bad
  // field.
  EXPECT_EQ(BallDisPlay::OfflineBalls(7200, 0, 10), 0);
  EXPECT_TRUE(log.Contains("GlobalConfigData offLineBallTime is 0"));
}

TEST(BallDisPlayRulesTest, OfferComesAfterAnHourAwayAndDoublesForAnAdvert) {
  // Exactly 3600 seconds is still too short: no offer is made even though six balls were earned.
  EXPECT_EQ(BallDisPlay::OfflineOffer(3600, 6, [](int) {}), nullptr);
  int given = 0;
  // 7290 seconds are 2 hours and 90 seconds, shown as 2 h 1 min with the odd 30 seconds dropped.
  auto offer = BallDisPlay::OfflineOffer(7200 + 90, 10, [&](int balls) { given = balls; });
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->hours, 2);
  EXPECT_EQ(offer->min, 1);
  EXPECT_EQ(offer->ballCount, 10);
  // True stands for the watched advert and hands out 2 x 10 balls, false the plain 10; the offer's
  // own ballCount stays undoubled.
  offer->finishCallBack(true);
  EXPECT_EQ(given, 20);
  offer->finishCallBack(false);
  EXPECT_EQ(given, 10);
}

TEST(BallDisPlayRulesTest, AClaimFillsTheStockUpToItsMaximumNeverPastIt) {
  struct Case {
    int balls, stock, maximum, given;
  };
  // The grant is the smaller of the claim and the room left: 100 balls onto a stock of 10 give 100
  // - 10 = 90. A stock already past the maximum (150 of 100) and a negative claim both give 0, so
  // a claim cannot take balls away.
  for (Case c : {Case{50, 10, 100, 50}, Case{100, 10, 100, 90}, Case{100, 100, 100, 0}, Case{50, 150, 100, 0},
                 Case{-5, 10, 100, 0}, Case{2147483647, 0, 100, 100}}) {
    SCOPED_TRACE(std::to_string(c.balls) + " to " + std::to_string(c.stock));
    EXPECT_EQ(BallDisPlay::ClaimedBalls(c.balls, c.stock, c.maximum), c.given);
  }
}

TEST(BallDisPlayRulesTest, TimeAwayNeverWraps) {
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
  EXPECT_EQ(BallDisPlay::TimeAway(1000, 400), 600);
  // The true difference is 4294967295 seconds, about twice what an int holds, so it is clamped to
  // the nearest end of the range.
  EXPECT_EQ(BallDisPlay::TimeAway(kMax, kMin), std::numeric_limits<int>::max());
  EXPECT_EQ(BallDisPlay::TimeAway(kMin, kMax), std::numeric_limits<int>::min());
  // The clamped value stays positive and still earns the full 10; a wrapped one would be negative
  // and earn nothing.
  EXPECT_EQ(BallDisPlay::OfflineBalls(BallDisPlay::TimeAway(kMax, kMin), 600, 10), 10);
}

TEST(BallDisPlayRulesTest, TimerText) { EXPECT_EQ(BallDisPlay::TimerText(10), "Next in 10s"); }

}  // namespace

namespace {

// A player record and a configuration row in the registry, and a counter built as the scene
// builds it: fields first.
class BallDisPlayTest : public testing_support::EngineFixture {
 protected:
  // Appends one profile and one configuration row, which the accessors below read at index 0, and
  // pins the clock to kNow so stored times can be compared exactly.
  void SetUp() override {
    EngineFixture::SetUp();
    GameData& data = GameData::Instance();
    data.profileList.emplace_back();
    GlobalConfigData& global = data.globalConfigDataList.emplace_back();
    global.SetDragBallCountMax(50);
    global.SetGetBallTimeInterval(5);
    global.SetOffLineBallTime(600);
    global.SetOffLineBallMax(10);
    QvGame::TimeManager::Instance().SetTimeStamp(kNow);
  }
  // These registries outlive a test: a row left behind would stay at index 0 and the next test
  // would read it instead of its own.
  void TearDown() override {
    RemoteData::Reset();
    GameData::Instance().profileList.clear();
    GameData::Instance().globalConfigDataList.clear();
    EngineFixture::TearDown();
  }
  static Profile& profile() { return GameData::Instance().profileList[0]; }
  static GlobalConfigData& global() { return GameData::Instance().globalConfigDataList[0]; }

  // The object stays inactive until both texts are assigned, so the counter does not start up
  // without them. Set the stock before calling this; count and timer then point at the newest
  // counter's texts.
  BallDisPlay* Make() {
    GameObject* object = GameObject::Create("ballCounter", nullptr, true);
    object->SetActive(false);
    count = GameObject::Create("count", &object->transform(), true)->AddComponent<platform::Text>();
    timer = GameObject::Create("timer", &object->transform(), true)->AddComponent<platform::Text>();
    auto* counter = object->AddComponent<BallDisPlay>();
    counter->count = count;
    counter->timerText = timer;
    object->SetActive(true);
    Step();  // Start
    return counter;
  }
  bool TimerShown() const { return timer->gameObject().activeSelf(); }

  static constexpr int kNow = 1767225600;
  platform::Text* count = nullptr;
  platform::Text* timer = nullptr;
};

TEST_F(BallDisPlayTest, WithoutCashOutTheStockIsSetTo50TenRealSecondsAfterItFellBelowTheMaximum) {
  profile().SetDragBallCount(49);
  Make();
  EXPECT_EQ(count->text, "49");
  EXPECT_TRUE(TimerShown());
  EXPECT_EQ(timer->text, "Next in 10s");
  EXPECT_EQ(platform::Prefs::GetInt(BallDisPlay::kGiveBallStartKey), kNow);
  platform::Time::timeScale = 0;  // a view holds the board: the refill goes on
  // Half a second remains and the text says 1s: the countdown rounds up.
  StepSeconds(9.5);
  EXPECT_EQ(timer->text, "Next in 1s");
  EXPECT_EQ(profile().DragBallCount(), 49);
  StepSeconds(0.6);
  platform::Time::timeScale = 1;
  EXPECT_EQ(profile().DragBallCount(), 50);
  EXPECT_EQ(count->text, "50");
  EXPECT_FALSE(TimerShown());
}

TEST_F(BallDisPlayTest, WithCashOutOneBallPerConfiguredIntervalUpToTheMaximum) {
  RemoteData::Instance().androidDollarUI = 1;  // cash-out mode by the remote switch
  profile().SetDragBallCount(48);
  Make();
  EXPECT_EQ(timer->text, "Next in 5s");
  StepSeconds(5.05);
  EXPECT_EQ(profile().DragBallCount(), 49);
  EXPECT_EQ(timer->text, "Next in 5s");  // the next countdown
  profile().SetDragBallCount(30);        // a drop does not restart a running countdown
  // From 30 the stock gains one ball, not a jump to 50 as without cash-out.
  StepSeconds(5.0);
  EXPECT_EQ(profile().DragBallCount(), 31);
  profile().SetDragBallCount(49);
  StepSeconds(5.05);
  EXPECT_EQ(profile().DragBallCount(), 50);
  EXPECT_FALSE(TimerShown());
  StepSeconds(6.0);
  EXPECT_EQ(profile().DragBallCount(), 50);
}

// Without cash-out features the refill only lifts the stock to 50: above that, whatever the
// maximum, no countdown may promise a ball.
TEST_F(BallDisPlayTest, WithoutCashOutTheCountdownShowsOnlyBelow50) {
  // With a maximum of 100, stocks of 50 and 70 are not full, so a countdown tied to the maximum
  // would wrongly show here.
  global().SetDragBallCountMax(100);
  struct Case { int start; bool shown; int after; };
  for (Case c : {Case{70, false, 70}, Case{50, false, 50}, Case{49, true, 50}, Case{3, true, 50}}) {
    SCOPED_TRACE(c.start);
    profile().SetDragBallCount(c.start);
    BallDisPlay* counter = Make();
    EXPECT_EQ(TimerShown(), c.shown);
    StepSeconds(10.1);
    EXPECT_EQ(profile().DragBallCount(), c.after);
    EXPECT_FALSE(TimerShown());
    StepSeconds(20);
    EXPECT_EQ(profile().DragBallCount(), c.after);
    EXPECT_FALSE(TimerShown());
    // Removes this counter before the next case makes its own, as both would act on the same
    // profile.
    platform::Object::Destroy(counter->gameObject());
    Step();
  }
}

TEST_F(BallDisPlayTest, AStockRaisedAbove50EndsARunningCountdown) {
  global().SetDragBallCountMax(100);
  profile().SetDragBallCount(40);
  Make();
  EXPECT_TRUE(TimerShown());
  StepSeconds(3);
  profile().SetDragBallCount(80);  // bought
  // No frame is stepped in between: the counter reacts to the stock change itself. The same holds
  // for the checks after the fall to 45.
  EXPECT_FALSE(TimerShown());
  StepSeconds(10);
  EXPECT_EQ(profile().DragBallCount(), 80);
  profile().SetDragBallCount(45);  // a later fall below 50 starts a fresh countdown
  EXPECT_TRUE(TimerShown());
  // The full 10 seconds, not the 7 that were left when the first countdown ended.
  EXPECT_EQ(timer->text, "Next in 10s");
}

TEST_F(BallDisPlayTest, FullStockRunsNoCountdownUntilABallIsDropped) {
  profile().SetDragBallCount(50);
  Make();
  EXPECT_FALSE(TimerShown());
  profile().SetDragBallCount(49);
  EXPECT_TRUE(TimerShown());
  EXPECT_EQ(timer->text, "Next in 10s");
}

TEST_F(BallDisPlayTest, ABadRefillIntervalIsLoggedOnceNotAtEveryBall) {
  RemoteData::Instance().androidDollarUI = 1;
  global().SetGetBallTimeInterval(0);
  profile().SetDragBallCount(40);
  LogCapture log;
  Make();
  // Nineteen changes, 39 down to 21, each with the countdown running; the single log line must
  // cover them all, and the timer falls back to 10 seconds.
  for (int balls = 39; balls > 20; --balls) profile().SetDragBallCount(balls);
  EXPECT_EQ(log.Count("GlobalConfigData getBallTimeInterval is 0"), 1);
  EXPECT_EQ(timer->text, "Next in 10s");
}

// Starting the counter both reads the stored time and overwrites it with the present. The read
// must come first: the other way round PassTime would be 0 and the time away lost.
TEST_F(BallDisPlayTest, TimeAwayIsMeasuredFromTheLastBallChangeBeforeItIsRewritten) {
  platform::Prefs::SetInt(BallDisPlay::kGiveBallStartKey, kNow - 7200);
  profile().SetDragBallCount(50);
  BallDisPlay* counter = Make();
  EXPECT_EQ(counter->PassTime, 7200);
  EXPECT_EQ(platform::Prefs::GetInt(BallDisPlay::kGiveBallStartKey), kNow);
}

}  // namespace

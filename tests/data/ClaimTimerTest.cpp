// Claim timers on the trusted clock: periods, streaks, forced claims and timers anchored to a time
// of day on the wall clock.
#include <gtest/gtest.h>

#include "data/ClaimTimerHelper.h"
#include "data/DataFixture.h"
#include "data/TimeManager.h"
#include "platform/engine/Time.h"

using QvGame::ClaimTimerHelper;
using QvGame::ClaimTimerObject;
using QvGame::TimeManager;
using testing_support::DataFixture;

class ClaimTimerTest : public DataFixture {
 protected:
  // 2026-01-01 12:00 local time on a wall clock two hours ahead of UTC.
  static constexpr int64_t kNoonUtc = 1767268800 - 2 * 3600;
  void SetUp() override {
    DataFixture::SetUp();
    localWall = platform::ManualWallClock(kNoonUtc, 2 * 3600);
    platform::SetWall(&localWall);
    sections["ClaimTimerData"] =
        "hourly\t3600\t1\t0\t0\t0\t0\t0\n"
        "later\t3600\t0\t0\t0\t0\t0\t0\n"
        "daily\t86400\t1\t1\t480\t0\t0\t0\n"
        "hourly\t60\t1\t0\t0\t0\t0\t0\n";
  }
  // Moves the trusted clock on by whole seconds of game time.
  void Pass(int seconds) { platform::Time::time += seconds; }
  ClaimTimerObject& Timer(const std::string& id) { return *ClaimTimerHelper::Instance().GetClaimTimer(id); }
  void StartTimers(int32_t serverTime) {
    sections["ClaimTimerData"].erase(sections["ClaimTimerData"].rfind("hourly"));  // the repeated id is for one test
    Start();
    platform::Time::time = 0;
    TimeManager::Instance().SetTimeStamp(serverTime);
    ClaimTimerHelper::Instance().Init();
  }
  platform::ManualWallClock localWall;
};

TEST_F(ClaimTimerTest, ReadyAtOnceThenOnePeriodAfterEachClaim) {
  StartTimers(1000000);
  ClaimTimerObject& t = Timer("hourly");
  EXPECT_EQ(t.ClaimTimerData().LastTimestamp(), 1000000 - 3600);
  EXPECT_TRUE(t.IsReady());
  EXPECT_EQ(t.GetTimeToClaim(), 0);
  t.Claim(false);
  EXPECT_FALSE(t.IsReady());
  EXPECT_EQ(t.GetTimeToClaim(), 3600);
  EXPECT_EQ(t.ContinuePeriods(), 1);
  EXPECT_EQ(t.TriggerTimes(), 1);
  EXPECT_EQ(t.GetPassedTime(), 0);

  t.Claim(false);  // not ready: nothing happens
  EXPECT_EQ(t.TriggerTimes(), 1);
  Pass(1800);
  EXPECT_EQ(t.GetPassedTime(), 1800);
  EXPECT_EQ(t.GetPassedPeriod(), 0);
  t.Claim(true);
  EXPECT_EQ(t.ContinuePeriods(), 2);
  EXPECT_EQ(t.GetTimeToClaim(), 3600);

  Pass(3600 * 3 + 5);
  EXPECT_EQ(t.GetPassedTime(), 3600);
  EXPECT_EQ(t.GetPassedPeriod(), 3);
  EXPECT_EQ(t.ContinuePeriods(), 0);  // more than two periods without a claim
  t.Claim(false);
  EXPECT_EQ(t.ContinuePeriods(), 1);
  EXPECT_EQ(t.TriggerTimes(), 3);
}

TEST_F(ClaimTimerTest, StreakGrowsWithinTwoPeriods) {
  StartTimers(1000000);
  ClaimTimerObject& t = Timer("hourly");
  for (int i = 1; i <= 3; ++i) {
    t.Claim(false);
    EXPECT_EQ(t.ContinuePeriods(), i);
    Pass(3600 * 2);
  }
}

TEST_F(ClaimTimerTest, NotAvailableAtStartWaitsOnePeriod) {
  StartTimers(1000000);
  ClaimTimerObject& t = Timer("later");
  EXPECT_FALSE(t.IsReady());
  Pass(3599);
  EXPECT_FALSE(t.IsReady());
  Pass(1);
  EXPECT_TRUE(t.IsReady());
}

TEST_F(ClaimTimerTest, StateSurvivesARestart) {
  StartTimers(1000000);
  Timer("hourly").Claim(false);
  Start();
  TimeManager::Instance().SetTimeStamp(1000100);
  ClaimTimerHelper::Instance().Init();
  EXPECT_EQ(Timer("hourly").ClaimTimerData().LastTimestamp(), 1000000);
  EXPECT_EQ(Timer("hourly").GetTimeToClaim(), 3500);
}

TEST_F(ClaimTimerTest, PeriodStartInTheFutureCountsAsReady) {
  StartTimers(1000000);
  Timer("hourly").Claim(false);
  TimeManager::Instance().SetTimeStamp(999000);  // the clock went back
  EXPECT_TRUE(Timer("hourly").IsReady());
  EXPECT_EQ(Timer("hourly").GetTimeToClaim(), 0);
}

TEST_F(ClaimTimerTest, AnchoredTimersStartAtTodaysRefreshTime) {
  int32_t midnight = TimeManager::TodayTimeStamp();
  EXPECT_EQ(midnight, 1767225600 - 2 * 3600);          // 2026-01-01 00:00 local, 22:00 UTC the day before
  EXPECT_EQ(TimeManager::SystemTimeStamp(), kNoonUtc);  // the Unix time, as the time server counts
  StartTimers(TimeManager::SystemTimeStamp());
  ClaimTimerObject& t = Timer("daily");
  EXPECT_EQ(t.ClaimTimerData().LastTimestamp(), midnight + 480 * 60 - 86400);
  EXPECT_TRUE(t.IsReady());
  t.Claim(false);  // after 08:00: the period runs from today's 08:00
  EXPECT_EQ(t.ClaimTimerData().LastTimestamp(), midnight + 480 * 60);
  EXPECT_EQ(t.GetTimeToClaim(), 86400 - 4 * 3600);

  // Claimed before the refresh time, the period start lies ahead and the timer is ready again.
  localWall.Set(kNoonUtc + 15 * 3600);  // 03:00 the next day
  TimeManager::Instance().SetTimeStamp(TimeManager::SystemTimeStamp());
  platform::Time::time = 0;
  EXPECT_FALSE(t.IsReady());
  t.Claim(true);
  EXPECT_EQ(t.ClaimTimerData().LastTimestamp(), midnight + 86400 + 480 * 60);
  EXPECT_TRUE(t.IsReady());
}

TEST_F(ClaimTimerTest, TimeStandsStillAtTimeScaleZero) {
  StartTimers(1000000);
  Timer("hourly").Claim(false);
  platform::Time::timeScale = 0;
  StepSeconds(10);
  EXPECT_EQ(TimeManager::Instance().TimeStamp(), 1000000);
  EXPECT_EQ(Timer("hourly").GetTimeToClaim(), 3600);
  platform::Time::timeScale = 1;
  StepSeconds(10);
  EXPECT_EQ(Timer("hourly").GetTimeToClaim(), 3590);
}

TEST_F(ClaimTimerTest, ARepeatedIdIsLoggedAndSkipped) {
  sections["ClaimTimerData"] = "hourly\t3600\t1\t0\t0\t0\t0\t0\nother\t60\t1\t0\t0\t0\t0\t0\n";
  Start();
  // The package reader refuses repeated ids; the registry skips them when the rows have one.
  data->claimTimerDataList[1].id = "hourly";
  testing_support::LogCapture log;
  ClaimTimerHelper::Instance().Init();
  EXPECT_TRUE(log.Contains("Timer已经被添加，类型：hourly"));
  EXPECT_EQ(ClaimTimerHelper::Instance().GetClaimTimer("hourly")->ClaimTimerData().period, 3600);
  EXPECT_EQ(ClaimTimerHelper::Instance().GetClaimTimer("other"), nullptr);
}

// A daily timer turns at local midnight wherever the player lives: claimed in the evening (or in
// the small hours), it is not ready again before the next local day begins, and is then.
TEST_F(ClaimTimerTest, ADailyTimerTurnsAtLocalMidnightInEveryZone) {
  sections["ClaimTimerData"] = "ads_refresh\t86400\t1\t1\t0\t0\t0\t0\n";
  struct Case {
    int offset;     // the zone's distance from UTC, seconds
    int claimedAt;  // local seconds after midnight of 2026-01-01
  };
  for (Case c : {Case{-5 * 3600, 20 * 3600}, Case{-5 * 3600, 1 * 3600}, Case{8 * 3600, 1 * 3600},
                 Case{8 * 3600, 22 * 3600}, Case{5 * 3600 + 2700, 23 * 3600}, Case{0, 12 * 3600}}) {
    SCOPED_TRACE(std::to_string(c.offset) + " / " + std::to_string(c.claimedAt));
    platform::Files::Sync();  // nothing left queued for the files removed here
    std::filesystem::remove_all(dataDir / "json");
    const int64_t localMidnight = 1767225600 - c.offset;  // 2026-01-01 00:00 local, as Unix time
    localWall = platform::ManualWallClock(localMidnight + c.claimedAt, c.offset);
    Start();
    platform::Time::time = 0;
    TimeManager::Instance().SetTimeStamp(TimeManager::SystemTimeStamp());  // the server agrees
    ClaimTimerHelper::Instance().Init();
    ClaimTimerObject& t = Timer("ads_refresh");
    ASSERT_TRUE(t.IsReady());
    t.Claim(false);
    EXPECT_EQ(t.ClaimTimerData().LastTimestamp(), localMidnight);
    for (int later = c.claimedAt + 3600; later < 86400; later += 3600) {
      platform::Time::time = later - c.claimedAt;
      EXPECT_FALSE(t.IsReady()) << "local second " << later;
    }
    platform::Time::time = 86400 + 1800 - c.claimedAt;  // 00:30 the next local day
    EXPECT_TRUE(t.IsReady());
  }
}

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
  EXPECT_EQ(midnight, 1767225600);                       // 2026-01-01 00:00 counted as UTC
  EXPECT_EQ(TimeManager::SystemTimeStamp(), 1767268800);  // 12:00 local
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

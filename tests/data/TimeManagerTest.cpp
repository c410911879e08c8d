// The trusted clock against a loopback time server: its answer sets the clock; errors, empty or
// malformed answers and a slow server fall back to the local clock.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "core/QvGameFramework.h"
#include "data/TimeManager.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "services/LoopbackServer.h"
#include "support/EngineFixture.h"

using QvGame::TimeManager;
using testing_support::LoopbackServer;

class TimeManagerTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // A short limit keeps the slow-server test quick; 300 is in milliseconds.
    platform::Settings::Instance().Apply({{"timeServerTimeoutMs", 300}});
    TimeManager::Instance().timeUrl = server.Url("/times.php");
    // The manager is a singleton, so a time fetched by an earlier test is wiped before this one.
    TimeManager::Instance().SetTimeStamp(0);
  }
  void TearDown() override {
    // Settings outlive the fixture, so the default limit is put back for whatever test runs next.
    platform::Settings::Instance().Apply({{"timeServerTimeoutMs", TimeManager::kDefaultTimeoutMs}});
    EngineFixture::TearDown();
  }
  // Runs the fetch as the start-up does and steps frames until it ends.
  void Fetch() {
    bool finished = false;
    // The coroutine uses this closure and the flag by reference, so both must stay in scope while
    // frames are stepped.
    auto wait = [&]() -> platform::Coroutine {
      co_await TimeManager::Instance().Init();
      finished = true;
    };
    QvGame::QvGameFramework::Instance().StartCoroutine(wait());
    // The sleep gives the server's thread real time to answer, and the bound turns a fetch that
    // never ends into a failure instead of a hang.
    for (int i = 0; i < 2000 && !finished; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(finished);
  }
  void Answer(const std::string& body, int status = 200) {
    server.server.Get("/times.php", [body, status](const httplib::Request&, httplib::Response& res) {
      res.status = status;
      res.set_content(body, "text/plain");
    });
  }
  // A new fixture is built for each test, so the server starts without the handlers of the
  // previous one.
  LoopbackServer server;
};

TEST_F(TimeManagerTest, TheServerAnswerSetsTheClock) {
  Answer("1767225600\n");
  Fetch();
  // TimeStamp() adds the engine's running seconds to the fetched value. Subtracting them gives
  // back the server's number, read despite its trailing newline.
  int32_t fetched = TimeManager::Instance().TimeStamp() - static_cast<int32_t>(platform::Time::time);
  EXPECT_EQ(fetched, 1767225600);
  StepSeconds(3);
  EXPECT_EQ(TimeManager::Instance().TimeStamp(), 1767225600 + static_cast<int32_t>(platform::Time::time));
}

TEST_F(TimeManagerTest, BadAnswersFallBackToTheLocalClock) {
  // This differs from the 1767225600 used as a server time, so the result tells which clock was
  // taken.
  wall.Set(1800000000);
  for (auto [body, status] : {std::pair<std::string, int>{"", 200}, {"soon", 200}, {"12.5", 200},
                              {"99999999999", 200}, {"1767225600", 500}}) {
    SCOPED_TRACE(body + " / " + std::to_string(status));
    Answer(body, status);
    Fetch();
    EXPECT_EQ(TimeManager::Instance().TimeStamp() - static_cast<int32_t>(platform::Time::time),
              TimeManager::SystemTimeStamp());
  }
}

TEST_F(TimeManagerTest, ASlowServerTimesOut) {
  wall.Set(1800000000);
  server.server.Get("/times.php", [this](const httplib::Request&, httplib::Response& res) {
    // The reply is held back until the limit from SetUp has run out; the valid time sent after it
    // must not be used.
    server.Hang();
    res.set_content("1767225600", "text/plain");
  });
  Fetch();
  EXPECT_EQ(TimeManager::Instance().TimeStamp() - static_cast<int32_t>(platform::Time::time),
            TimeManager::SystemTimeStamp());
}

TEST_F(TimeManagerTest, NoServerFallsBackToTheLocalClock) {
  // Replaces the address set in SetUp with a port where no server is expected, so the connection
  // itself fails.
  TimeManager::Instance().timeUrl = "http://127.0.0.1:9/times.php";
  Fetch();
  EXPECT_EQ(TimeManager::Instance().TimeStamp() - static_cast<int32_t>(platform::Time::time),
            TimeManager::SystemTimeStamp());
}

namespace {

// The process's time zone for one test, by a POSIX TZ rule (no zone database needed).
class ZoneForTest {
 public:
  explicit ZoneForTest(const char* rule) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    ::setenv("TZ", rule, 1);
    ::tzset();
  }
  ~ZoneForTest() {
    if (old_)
      ::setenv("TZ", old_->c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }

 private:
  std::optional<std::string> old_;
};

// The system's zone at a fixed Unix time.
class FixedSystemWall final : public platform::WallClock {
 public:
  int64_t now = 0;
  int64_t UnixSeconds() const override { return now; }
  std::tm LocalTime(int64_t unixSeconds) const override { return platform::SystemWallClock().LocalTime(unixSeconds); }
};

struct ZoneCase {
  const char* rule;
  int64_t now;       // a Unix time
  int64_t midnight;  // the Unix time of the local midnight before it
};

// West and east of UTC, half and quarter hours, and both daylight-saving changes of New York
// (2026-03-08 and 2026-11-01), where local midnight has another offset than the afternoon.
const ZoneCase kZones[] = {
    {"UTC0", 1767268800, 1767225600},                               // 2026-01-01 12:00
    {"EST5EDT,M3.2.0,M11.1.0", 1767312000, 1767243600},            // 19:00 local, 00:00 UTC the next day
    {"CST-8", 1767229200, 1767196800},                              // 09:00 local, 01:00 UTC
    {"<+0530>-5:30", 1767245400, 1767205800},                       // 11:00 local
    {"<+0545>-5:45", 1767312000, 1767291300},                       // 05:45 local the next day
    {"EST5EDT,M3.2.0,M11.1.0", 1772992800, 1772946000},            // 2026-03-08 14:00 EDT, midnight EST
    {"EST5EDT,M3.2.0,M11.1.0", 1793559600, 1793505600},            // 2026-11-01 14:00 EST, midnight EDT
};

}  // namespace

TEST_F(TimeManagerTest, TheLocalFallbackIsUnixTimeAndTheDayStartsAtLocalMidnightInAnyZone) {
  FixedSystemWall zoned;
  platform::SetWall(&zoned);
  for (const ZoneCase& c : kZones) {
    SCOPED_TRACE(std::string(c.rule) + " at " + std::to_string(c.now));
    ZoneForTest zone(c.rule);
    zoned.now = c.now;
    EXPECT_EQ(TimeManager::SystemTimeStamp(), c.now);
    EXPECT_EQ(TimeManager::TodayTimeStamp(), c.midnight);
    std::tm local = zoned.LocalTime(TimeManager::TodayTimeStamp());
    EXPECT_EQ(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec, 0);
    EXPECT_EQ(local.tm_mday, zoned.LocalTime(c.now).tm_mday);
  }
  platform::SetWall(&wall);
}

// A start on the server's time and one on the device's own seconds later agree, in either order:
// the offline restart of a player east of UTC no longer finds itself hours ahead.
TEST_F(TimeManagerTest, OnlineAndOfflineStartsAgreeInEitherOrder) {
  FixedSystemWall zoned;
  platform::SetWall(&zoned);
  std::atomic<int64_t> serverNow = 0;  // the server answers the true time
  server.server.Get("/times.php", [&serverNow](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::to_string(serverNow.load()), "text/plain");
  });
  const std::string online = server.Url("/times.php"), offline = "http://127.0.0.1:9/times.php";
  auto startAt = [&](int64_t now, bool reachable) {
    zoned.now = serverNow = now;
    TimeManager::Instance().timeUrl = reachable ? online : offline;
    Fetch();
    return TimeManager::Instance().TimeStamp() - static_cast<int32_t>(platform::Time::time);
  };
  for (const char* rule : {"CST-8", "EST5EDT,M3.2.0,M11.1.0", "UTC0"}) {
    SCOPED_TRACE(rule);
    ZoneForTest zone(rule);
    for (bool onlineFirst : {true, false}) {
      EXPECT_EQ(startAt(1767229200, onlineFirst), 1767229200);
      EXPECT_EQ(startAt(1767229205, !onlineFirst), 1767229205);
    }
  }
  platform::SetWall(&wall);
}

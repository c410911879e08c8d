// The trusted clock against a loopback time server: its answer sets the clock; errors, empty or
// malformed answers and a slow server fall back to the local clock.
#include <gtest/gtest.h>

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

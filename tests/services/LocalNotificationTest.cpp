// Reminder notifications on focus changes: the schedule file of the data folder, the popups of a
// recording display as the wall clock passes their time, activation, and bad schedule files.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <nlohmann/json.hpp>

#include "data/DataFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/LibnotifyDisplay.h"
#include "platform/sdk/Notifications.h"
#include "services/LocalNotification.h"
#include "support/FakeNotificationServer.h"
#include "support/RecordingNotificationDisplay.h"

using platform::Notifications;
using testing_support::RecordingNotificationDisplay;

// The fixture supplies a table of three reminders and replaces the desktop display with one that
// records into shown. Tests drive the component by focus changes: losing focus writes the schedule
// file, and regaining it clears the file and closes popups. Time moves only when a test advances
// wall, and due reminders appear during the following Step(). Activations travel the other way,
// pushed into shown by the test and picked up in the next frame.
class LocalNotificationTest : public testing_support::DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    // Tab-separated rows; the second column is the delay in seconds after leaving, followed by
    // title, text and custom data. The section has to be filled in before Start() below loads the
    // tables.
    sections["NotificationData"] =
        "1\t60\tBalls\tYour balls are back\tballs\n"
        "2\t120\tWheel\tSpin the wheel\twheel\n"
        "3\t600\tDaily\tRewards refilled\tdaily\n";
    Start();
    Notifications::UseDisplay(std::make_unique<RecordingNotificationDisplay>(shown));
  }
  void TearDown() override {
    // The recording display works on shown, a member of this fixture, so it is taken out of the
    // shared service before the fixture goes away.
    Notifications::UseDisplay(nullptr);
    DataFixture::TearDown();
  }
  LocalNotification* Make() {
    auto* component = platform::GameObject::Create("QvFramework")->AddComponent<LocalNotification>();
    Step();  // Start
    return component;
  }
  // A missing file gives a JSON null and an unparsable one a discarded value, without an
  // exception. Neither equals an empty array, so a comparison with array() also proves that the
  // file was written.
  nlohmann::json ScheduleFile() const {
    auto text = platform::Files::ReadText(dataDir / Notifications::kFileName);
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  }
  // Shared with the display: it records popups and closings here, and the test adds activations
  // for it to report.
  RecordingNotificationDisplay::Log shown;
};

TEST_F(LocalNotificationTest, LeavingSchedulesEveryRowAndComingBackRemovesWhatWaits) {
  Make();
  // Taken before the focus change; the test clock stands still until advanced, so the fire times
  // can be compared exactly.
  int64_t left = wall.UnixSeconds();
  platform::Application::SendFocus(false);
  platform::Application::SendFocus(false);  // reported twice: scheduled once
  nlohmann::json file = ScheduleFile();
  ASSERT_EQ(file.size(), 3u);
  EXPECT_EQ(file[0]["title"], "Balls");
  EXPECT_EQ(file[0]["text"], "Your balls are back");
  EXPECT_EQ(file[0]["fireTime"], left + 60);
  EXPECT_EQ(file[1]["fireTime"], left + 120);
  EXPECT_EQ(file[2]["customData"], "daily");
  EXPECT_EQ(file[2]["smallIcon"], "icon_0");
  EXPECT_EQ(file[2]["largeIcon"], "icon_1");

  // In the background the reminders appear as their time comes, each once.
  Step(3);
  // Frames alone do not make a reminder due, only the clock does.
  EXPECT_TRUE(shown.shownTitles.empty());
  // Exactly the first delay: a reminder is due at its fire time, not after it, while the second
  // still has 60 seconds to go.
  wall.Advance(60);
  Step(3);
  EXPECT_EQ(shown.shownTitles, std::vector<std::string>{"Balls"});
  // The display receives the path of an image, while the schedule file keeps the bare name
  // "icon_1".
  EXPECT_TRUE(shown.showing.at(1).largeIcon.ends_with("icon_1.png"));
  // A shown reminder stays in the file with this mark until the player returns, and the mark keeps
  // later frames from showing it again.
  EXPECT_EQ(ScheduleFile()[0]["shown"], true);

  // Back in the game: the shown one is closed and nothing else appears.
  platform::Application::SendFocus(true);
  EXPECT_EQ(shown.closed, std::vector<int>{1});
  EXPECT_EQ(ScheduleFile(), nlohmann::json::array());
  // Goes past the 120 and 600 second delays, so either remaining reminder would pop up here if it
  // had survived the return.
  wall.Advance(1000);
  Step(3);
  EXPECT_EQ(shown.shownTitles.size(), 1u);

  // Leaving again schedules the whole table again.
  platform::Application::SendFocus(false);
  EXPECT_EQ(ScheduleFile().size(), 3u);
}

TEST_F(LocalNotificationTest, ActivatingAReminderDeliversItsCustomData) {
  LocalNotification* component = Make();
  int opened = 0;
  std::string dataAtEvent;
  component->OpenFromNotificationEvent = [&] {
    ++opened;
    // Copied inside the callback to prove that CustomData is already set when the event fires.
    dataAtEvent = component->CustomData;
  };
  EXPECT_FALSE(component->IsAppOpenFromNotification());
  platform::Application::SendFocus(false);
  // 150 seconds cover the delays of 60 and 120 but not 600, so two popups are showing and "Daily"
  // still waits.
  wall.Advance(150);
  Step();
  ASSERT_EQ(shown.showing.size(), 2u);
  // Id 2 is the second row scheduled, "Wheel".
  shown.activations.push_back(2);
  Step();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(dataAtEvent, "wheel");
  EXPECT_EQ(component->CustomData, "wheel");
  EXPECT_TRUE(component->IsAppOpenFromNotification());
  // The activated one is gone from the schedule; the others still wait for the return.
  nlohmann::json file = ScheduleFile();
  ASSERT_EQ(file.size(), 2u);
  EXPECT_EQ(file[0]["customData"], "balls");
  EXPECT_EQ(file[1]["customData"], "daily");
}

TEST_F(LocalNotificationTest, AnActivationBeforeTheComponentStartsIsDeliveredAtStart) {
  auto& service = Notifications::Instance();
  service.Initialize(true);
  // A delay of 0 is due in the very next frame; being the first reminder, it gets id 1.
  service.Schedule("Balls", "back", 0, "icon_0", "icon_1", "balls");
  Step();
  shown.activations.push_back(1);
  // The service takes the activation while no component exists and holds its data until the
  // component's start asks for it.
  Step();
  LocalNotification* component = Make();
  EXPECT_TRUE(component->IsAppOpenFromNotification());
  EXPECT_EQ(component->CustomData, "balls");
  EXPECT_TRUE(service.TakeOpenedData().empty());  // delivered once
}

TEST_F(LocalNotificationTest, AnEmptyTableSchedulesNothing) {
  // The table was loaded in SetUp(), so it is emptied in memory before the component starts.
  GameData::Instance().notificationDataList.clear();
  Make();
  platform::Application::SendFocus(false);
  // The file is still written, as an empty array.
  EXPECT_EQ(ScheduleFile(), nlohmann::json::array());
}

TEST_F(LocalNotificationTest, BadScheduleFilesAreLoggedAndTheGoodEntriesKept) {
  struct Case {
    std::string text;
    size_t kept;
    const char* logged;
  };
  // The one valid entry; its id of 4 matters for the check after the loop.
  const std::string good = R"({"id":4,"fireTime":10,"title":"t","text":"x","smallIcon":"","largeIcon":"","customData":"c","shown":false})";
  // A file that is not an array, or is nested too deeply, is dropped as a whole. Inside an array
  // only the bad entry is lost: a text as id or a bare 7 at index 0 is skipped and the entry after
  // it is kept.
  const Case cases[] = {
      {"<html><body>502 Bad Gateway</body></html>", 0, "is not a JSON array"},
      {R"({"id":1})", 0, "is not a JSON array"},
      {std::string(100000, '[') + std::string(100000, ']'), 0, "nested deeper than 128 levels"},
      {"[{\"id\":\"one\"}," + good + "]", 1, "entry 0 is skipped"},
      {"[7," + good + "]", 1, "entry 0 is skipped"},
  };
  for (const Case& c : cases) {
    platform::Files::WriteAtomic(dataDir / Notifications::kFileName, c.text);
    testing_support::LogCapture log;
    // Reads the file again, and what it finds replaces the entries kept from the case before;
    // otherwise the counts would add up.
    Notifications::Instance().Initialize(false);
    EXPECT_EQ(Notifications::Instance().scheduled().size(), c.kept) << c.text;
    EXPECT_TRUE(log.Contains(c.logged)) << c.text;
    EXPECT_TRUE(log.Contains((dataDir / Notifications::kFileName).string())) << c.text;
  }
  // A new reminder gets an id after the kept one.
  EXPECT_EQ(Notifications::Instance().Schedule("t", "x", 5, "", "", ""), 5);
}

TEST_F(LocalNotificationTest, WithoutASessionBusOneLineIsLoggedAndTheScheduleGoesOn) {
  // Copied into strings because the pointers from getenv() may not survive the changes below. An
  // empty text stands for a variable that was not set.
  std::string bus = std::getenv("DBUS_SESSION_BUS_ADDRESS") ? std::getenv("DBUS_SESSION_BUS_ADDRESS") : "";
  std::string runtime = std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  setenv("XDG_RUNTIME_DIR", dataDir.c_str(), 1);  // no "bus" socket there
  Notifications::UseDisplay(std::make_unique<platform::LibnotifyDisplay>());
  testing_support::LogCapture log;
  Make();
  platform::Application::SendFocus(false);
  // Later than the longest delay of 600 seconds, so all three reminders come due without a bus,
  // and still only one line may be logged.
  wall.Advance(700);
  Step(2);
  platform::Application::SendFocus(true);
  platform::Application::SendFocus(false);
  EXPECT_EQ(log.Count("no D-Bus session bus"), 1);
  EXPECT_EQ(ScheduleFile().size(), 3u);
  // The environment belongs to the whole process, so later tests need their session bus back.
  if (!bus.empty()) setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
  if (runtime.empty())
    unsetenv("XDG_RUNTIME_DIR");
  else
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
}

// The desktop's own path: libnotify on a private session bus with a recording notification service.
TEST_F(LocalNotificationTest, RemindersArePoppedUpOnTheSessionBusAndAClickBringsTheirData) {
  testing_support::FakeNotificationServer server;
  // Ends the test at once, since without the private bus the checks below have nothing to look at.
  ASSERT_TRUE(server.started()) << "dbus-daemon cannot run here";
  Notifications::UseDisplay(std::make_unique<platform::LibnotifyDisplay>());
  LocalNotification* component = Make();
  platform::Application::SendFocus(false);
  wall.Advance(60);
  Step();
  auto popups = server.popups();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].summary, "Balls");
  EXPECT_EQ(popups[0].body, "Your balls are back");
  EXPECT_TRUE(popups[0].appIcon.ends_with("icon_0.png")) << popups[0].appIcon;
  EXPECT_TRUE(popups[0].imagePath.ends_with("icon_1.png")) << popups[0].imagePath;
  // In the desktop notification standard the action "default" is the one invoked by a click on the
  // popup itself; without it the click would bring no data back.
  EXPECT_NE(std::find(popups[0].actions.begin(), popups[0].actions.end(), "default"), popups[0].actions.end());

  // The click travels through the bus daemon: frames go on until it arrives (two seconds at most).
  server.Activate(popups[0].id);
  // Real time, not the test clock, which would never reach the limit by itself. If the click does
  // not arrive, the loop ends and the check after it fails.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!component->IsAppOpenFromNotification() && std::chrono::steady_clock::now() < until) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(component->CustomData, "balls");

  // Back in the game, the reminder still showing is closed on the service.
  wall.Advance(60);
  Step();
  ASSERT_EQ(server.popups().size(), 2u);
  platform::Application::SendFocus(true);
  // Only the second popup is closed on return; the clicked one has already left the schedule.
  EXPECT_EQ(server.closed(), std::vector<uint32_t>{server.popups()[1].id});
}

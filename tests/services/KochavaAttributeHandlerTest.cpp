// Attribution: the reports of the attribution service (the QA stand-in and a loopback address),
// the 50-character rule, the stored network, the "kc_android" event, cash-out mode, and answers
// that are not attributions.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/DataFixture.h"
#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/Attribution.h"
#include "services/KochavaAttributeHandler.h"
#include "services/LoopbackServer.h"
#include "services/RemoteData.h"

using platform::DesktopAttribution;
using platform::Prefs;
using testing_support::LoopbackServer;

namespace {
// 60 characters naming a network, as an attributed install reports it.
const std::string kPromoted = R"({"network":"Promo Ads","campaign":"winter","site":"s-1234567"})";
}  // namespace

// Each test gives the handler a report in one of two ways: Report() puts the text straight into
// the settings, and Serve() points the settings at the loopback server. Start() then wipes what
// earlier cases left and builds a fresh handler, frames run through Step() or Settle(), and the
// test compares the handler's network, the stored preference and the event file. Tables of cases
// reuse one fixture, so a case must end with Stop() before the next Start(). Settings and remote
// data are reached through shared instances, which is why TearDown() puts them back.
class KochavaAttributeHandlerTest : public testing_support::DataFixture {
 protected:
  void TearDown() override {
    auto& settings = platform::Settings::Instance();
    // These settings are shared by the whole process; a text, address or short time-out left here
    // would reach the handler of the next test.
    settings.Apply({{DesktopAttribution::kTextSetting, nullptr}, {DesktopAttribution::kUrlSetting, ""},
                    {DesktopAttribution::kTimeoutSetting, DesktopAttribution::kDefaultTimeoutMs}});
    // The cash-out test changes androidDollarUI on the shared instance.
    RemoteData::Reset();
    DataFixture::TearDown();
  }
  // The handler as the loading scene activates it, after a run that stored network.
  KochavaAttributeHandler* Start(const std::string& stored) {
    Prefs::DeleteAll();
    // An empty stored leaves the key absent, as on a first run, instead of storing an empty text.
    if (!stored.empty()) Prefs::SetString(KochavaAttributeHandler::kNetworkKey, stored);
    // Events() reads this file from its beginning, so events of an earlier case would be counted
    // again.
    std::filesystem::remove(dataDir / platform::DesktopAnalytics::kFileName);
    auto* scene = platform::GameObject::Create("StartScene", nullptr, false);
    // The tracker starts as a child of the scene's object, which lets a test see that the handler
    // moves itself out.
    auto* tracker = platform::GameObject::Create("KochavaTracker", &scene->transform(), false);
    return tracker->AddComponent<KochavaAttributeHandler>();
  }
  // Destruction completes within a frame, hence the Step(). Without it the old handler could still
  // be the live instance, and the one from the next Start() would be dropped as a second tracker.
  // The pointer must not be used afterwards.
  void Stop(KochavaAttributeHandler* handler) {
    platform::Object::Destroy(&handler->gameObject());
    Step();
  }
  void Report(const nlohmann::json& text) {
    platform::Settings::Instance().Apply({{DesktopAttribution::kTextSetting, text}});
  }
  // The next answer of the attribution address; the server keeps the first handler of a path, so
  // the one handler answers with what the test set last.
  void Serve(const std::string& body, const char* type = "application/json", int status = 200, bool chunked = false) {
    platform::Settings::Instance().Apply({{DesktopAttribution::kUrlSetting, server.Url("/attribution")}});
    // The lambda below reads answer on the server's thread, so both sides take the mutex.
    std::lock_guard lock(mutex);
    // Status 0 means that nothing has been served yet. This has to be read before the next line
    // overwrites answer, or the route would not be registered at all.
    bool first = answer.status == 0;
    answer = {body, type, status, chunked};
    if (!first) return;
    server.server.Get("/attribution", [this](const httplib::Request&, httplib::Response& res) {
      std::lock_guard lock(mutex);
      res.status = answer.status;
      if (answer.chunked)
        testing_support::SendChunked(res, answer.body, answer.type.c_str());
      else
        res.set_content(answer.body, answer.type);
    });
  }
  // The default status of 0 marks an answer that was never set; Serve() relies on it to register
  // its route a single time, so pass it a real HTTP status.
  struct Answer {
    std::string body, type;
    int status = 0;
    bool chunked = false;
  };
  // No line of a hostile report lands in the log whole.
  static void ExpectShortLines(const testing_support::LogCapture& log) {
    // The limit equals the 3000-character paddings used below, so a line that carries one of them
    // whole fails. The failure message itself is cut to 200 characters.
    for (const std::string& line : log.lines()) EXPECT_LT(line.size(), 3000u) << line.substr(0, 200);
  }
  // Guards answer, which the test writes and the server's thread reads.
  std::mutex mutex;
  Answer answer;
  // The "kc_android" events written so far, by their parameters.
  std::vector<nlohmann::json> Events() const {
    std::vector<nlohmann::json> events;
    auto text = platform::Files::ReadText(dataDir / platform::DesktopAnalytics::kFileName);
    // A missing file reads as an empty text and gives no events, which is what the cases without
    // an event expect.
    std::istringstream lines(text.value_or(""));
    for (std::string line; std::getline(lines, line);) {
      // A malformed line makes parse() throw, so a broken event file fails the test and is not
      // skipped.
      auto event = nlohmann::json::parse(line);
      if (event["event"] == KochavaAttributeHandler::kAttributionEvent) events.push_back(event["params"]);
    }
    return events;
  }
  // Declared after mutex and answer so that it is destroyed before them: its destructor joins the
  // thread whose route still uses both.
  LoopbackServer server;
};

// The length decides first: up to 50 characters the text is not parsed for a network, "FREE" is
// stored and the running network stays. Above 50 it must be a JSON object, and its "network" takes
// effect at once and is stored. The event's parameter is named after the outcome: "true" when the
// network after the report is not "FREE", otherwise "false".
TEST_F(KochavaAttributeHandlerTest, ReportsSetTheNetworkByTheFiftyCharacterRule) {
  struct Case {
    std::string stored, report;
    std::string network, storedAfter;
    std::vector<nlohmann::json> events;
  };
  const std::string fifty = R"({"network":"Promo Ads","campaign":"winter-sale-x"})";
  // This case sits exactly on the boundary and counts as short although it names a network. The
  // check catches an edit of the literal that would move it off 50.
  ASSERT_EQ(fifty.size(), 50u);
  const Case cases[] = {
      {"", kPromoted, "Promo Ads", "Promo Ads", {{{"true", 1}}}},
      {"Old Ads", kPromoted, "Promo Ads", "Promo Ads", {{{"true", 1}}}},
      // Short texts are organic installs: stored for the next run, this run keeps its network.
      {"Old Ads", "organic!!!", "Old Ads", "FREE", {{{"true", 1}}}},
      {"", "organic!!!", "FREE", "FREE", {{{"false", 1}}}},
      {"Old Ads", fifty, "Old Ads", "FREE", {{{"true", 1}}}},
      // A long report that names no network keeps the install organic.
      {"Old Ads", R"({"campaign":"winter","site":"s-1234567","tracker":"abcdef"})", "FREE", "FREE", {{{"false", 1}}}},
      // Long and not a JSON object: handling stops, nothing is stored, no event.
      {"Old Ads", std::string(60, 'x'), "Old Ads", "Old Ads", {}},
      {"Old Ads", "[" + kPromoted + "]", "Old Ads", "Old Ads", {}},
  };
  for (const Case& c : cases) {
    Report(c.report);
    KochavaAttributeHandler* handler = Start(c.stored);
    EXPECT_EQ(KochavaAttributeHandler::Instance(), handler);
    // No frame has run yet, so this value can come only from the preferences, with "FREE" standing
    // in for an absent key.
    EXPECT_EQ(handler->network, c.stored.empty() ? "FREE" : c.stored);  // before the report
    Step(2);
    EXPECT_EQ(handler->network, c.network) << c.report;
    EXPECT_EQ(handler->FromPromotion(), c.network != "FREE") << c.report;
    // The default "(none)" tells an absent key from a stored text.
    EXPECT_EQ(Prefs::GetString(KochavaAttributeHandler::kNetworkKey, "(none)"), c.storedAfter) << c.report;
    EXPECT_EQ(Events(), c.events) << c.report;
    Stop(handler);
  }
}

// The empty text is an exception to the short-text rule: "organic!!!" would store "FREE" for the
// next run, while here "Old Ads" stays stored. The event is still sent, with "true" because the
// network is not "FREE".
TEST_F(KochavaAttributeHandlerTest, AnEmptyReportChangesNothingButIsCounted) {
  Report("");
  KochavaAttributeHandler* handler = Start("Old Ads");
  Step(2);
  EXPECT_EQ(handler->network, "Old Ads");
  EXPECT_EQ(Prefs::GetString(KochavaAttributeHandler::kNetworkKey), "Old Ads");
  EXPECT_EQ(Events(), (std::vector<nlohmann::json>{{{"true", 1}}}));
}

// With a live handler either condition is enough: a network other than "FREE", or androidDollarUI
// at 1. In the last case "Promo Ads" is still in the preferences but the handler is gone, and the
// answer is false, so the network is taken from the live handler and not from the stored key.
TEST_F(KochavaAttributeHandlerTest, CashOutModeIsAnAttributedInstallOrTheRemoteSwitch) {
  struct Case {
    const char* stored;
    int androidDollarUI;
    bool live;
    bool cashOut;
  };
  const Case cases[] = {
      {"FREE", 0, true, false}, {"FREE", 1, true, true}, {"Promo Ads", 0, true, true},
      {"Promo Ads", 1, true, true}, {"Promo Ads", 0, false, false},  // no live handler: the switch alone
  };
  for (const Case& c : cases) {
    KochavaAttributeHandler* handler = Start(c.stored);
    // Set in each case, because the value would otherwise carry over from the case before.
    RemoteData::Instance().androidDollarUI = c.androidDollarUI;
    if (!c.live) Stop(handler);
    EXPECT_EQ(KochavaAttributeHandler::HaveCashOut(), c.cashOut) << c.stored << " " << c.androidDollarUI;
    if (c.live) Stop(handler);
  }
}

TEST_F(KochavaAttributeHandlerTest, TheHandlerOutlivesTheLoadingScene) {
  KochavaAttributeHandler* handler = Start("Promo Ads");
  // Start() placed the tracker under the scene's object; a null parent shows that it was detached
  // before moving to the persistent scene.
  EXPECT_EQ(handler->transform().parent(), nullptr);
  EXPECT_EQ(handler->gameObject().scene(), &platform::SceneManager::Instance().PersistentScene());
  // A second loading scene brings a second tracker: the first handler stays the one.
  platform::Ref<KochavaAttributeHandler> again =
      platform::GameObject::Create("KochavaTracker")->AddComponent<KochavaAttributeHandler>();
  Step();
  EXPECT_EQ(KochavaAttributeHandler::Instance(), handler);
  EXPECT_FALSE(again);  // destroyed, and gone by the end of the frame: only a reference may ask
}

TEST_F(KochavaAttributeHandlerTest, TheAttributionAddressIsAskedOnceAndItsAnswerReported) {
  Serve(kPromoted);
  KochavaAttributeHandler* handler = Start("");
  // The answer comes over a real connection from another thread, so a fixed count of frames would
  // not do. Nothing was stored beforehand, so the network can come only from that answer.
  Settle();
  EXPECT_EQ(handler->network, "Promo Ads");
  EXPECT_EQ(Prefs::GetString(KochavaAttributeHandler::kNetworkKey), "Promo Ads");
  EXPECT_EQ(Events(), (std::vector<nlohmann::json>{{{"true", 1}}}));
}

TEST_F(KochavaAttributeHandlerTest, AnswersThatAreNotAttributionsAreLoggedAndKeepTheStoredNetwork) {
  // Keeps the "/slow" case short: the client gives up after 200 ms, while the route itself hangs
  // until the server is released at the end of the test.
  platform::Settings::Instance().Apply({{DesktopAttribution::kTimeoutSetting, 200}});
  server.server.Get("/slow", [this](const httplib::Request&, httplib::Response&) { server.Hang(); });
  // A status of 0 selects the "/slow" address; body and type are then unused.
  struct Case {
    std::string body;
    const char* type;
    int status;
    const char* problem;
    bool chunked = false;
  };
  const std::string big = R"({"network":"Big Ads","pad":")" + std::string(1 << 20, 'x') + "\"}";
  // The nested bodies separate two limits. 30000 levels make about 60000 bytes, which pass the
  // 65536-byte limit and fail on depth; 100000 levels make 200000 bytes and fail on size first.
  // The big body comes twice, because a chunked answer announces no length and can be stopped only
  // by counting what arrives.
  const Case cases[] = {
      {"<html><body>Welcome to our site</body></html>", "text/html", 200, "the answer is not JSON"},
      {"[" + kPromoted + "]", "application/json", 200, "the answer is a JSON array, not an object"},
      {R"({"network":42,"campaign":"winter","site":"s-1234567890"})", "application/json", 200,
       "its \"network\" is a JSON number, not a text"},
      {"gone", "text/plain", 404, "HTTP 404"},
      {"", "", 0, "Timeout"},
      {R"({"network":"Deep Ads","x":)" + testing_support::NestedArrays(30000) + "}", "application/json", 200,
       "nested deeper than 128 levels"},
      {testing_support::NestedArrays(100000), "application/json", 200, "larger than 65536 bytes"},
      {R"({"network":"Deep Ads","x":)" + testing_support::NestedArrays(100000) + "}", "application/json", 200,
       "larger than 65536 bytes"},
      {big, "application/json", 200, "the answer is larger than 65536 bytes; the transfer was stopped"},
      {big, "application/json", 200, "the answer is larger than 65536 bytes; the transfer was stopped", true},
  };
  for (const Case& c : cases) {
    if (c.status == 0)
      platform::Settings::Instance().Apply({{DesktopAttribution::kUrlSetting, server.Url("/slow")}});
    else
      Serve(c.body, c.type, c.status, c.chunked);
    testing_support::LogCapture log;
    KochavaAttributeHandler* handler = Start("Old Ads");
    Settle();
    EXPECT_EQ(handler->network, "Old Ads") << c.problem;
    EXPECT_EQ(Prefs::GetString(KochavaAttributeHandler::kNetworkKey), "Old Ads") << c.problem;
    // A failed answer is not the same as an empty report, which does send an event.
    EXPECT_TRUE(Events().empty()) << c.problem;
    std::string url = platform::Settings::Instance().GetString(DesktopAttribution::kUrlSetting);
    // One line for each failure, naming the address that was asked; the address is read back from
    // the settings because it differs between cases.
    EXPECT_EQ(log.Count("attribution " + url + ": "), 1) << c.problem;
    EXPECT_TRUE(log.Contains(c.problem)) << c.problem;
    ExpectShortLines(log);
    Stop(handler);
  }
}

TEST_F(KochavaAttributeHandlerTest, OversizedReportsAndNetworksAreRefusedAndLoggedByTheirLength) {
  const std::string longNetwork(3000, 'n');
  const std::string padding(3000, 'p');
  const std::string withLongNetwork = R"({"network":")" + longNetwork + "\"}";
  // Comes to 3032 characters: far above the 3000-character line limit but well below 65536, so the
  // report is accepted and only its logging is shortened.
  const std::string padded = R"({"network":"Promo Ads","pad":")" + padding + "\"}";
  struct Case {
    const char* name;
    std::string report;
    std::string network;  // afterwards, also stored; "Old Ads" when refused
    std::string logged;
  };
  const Case cases[] = {
      {"a network of 3000 characters", withLongNetwork, "Old Ads",
       "the report's \"network\" has 3000 characters, more than 128; nothing is stored"},
      {"a report of 1 MB", R"({"network":"Big Ads","pad":")" + std::string(1 << 20, 'x') + "\"}", "Old Ads",
       "more than the 65536 allowed"},
      {"a report of 3 KB", padded, "Promo Ads",
       "(an attribution text of " + std::to_string(padded.size()) + " characters)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report(c.report);
    testing_support::LogCapture log;
    KochavaAttributeHandler* handler = Start("Old Ads");
    Step(2);
    EXPECT_EQ(handler->network, c.network);
    EXPECT_EQ(Prefs::GetString(KochavaAttributeHandler::kNetworkKey), c.network);
    EXPECT_EQ(log.Count(c.logged), 1);
    EXPECT_FALSE(log.Contains(longNetwork));
    EXPECT_FALSE(log.Contains(padding));
    ExpectShortLines(log);
    Stop(handler);
  }
}

// No frame runs here: the oversized value is rejected and "FREE" written back by the time Start()
// returns.
TEST_F(KochavaAttributeHandlerTest, AnOversizedStoredNetworkCountsAsOrganicAndIsReplaced) {
  testing_support::LogCapture log;
  KochavaAttributeHandler* handler = Start(std::string(1 << 20, 'n'));
  EXPECT_EQ(handler->network, "FREE");
  EXPECT_FALSE(handler->FromPromotion());
  EXPECT_EQ(Prefs::GetString(KochavaAttributeHandler::kNetworkKey), "FREE");
  EXPECT_EQ(log.Count("has 1048576 characters, more than 128"), 1);
  ExpectShortLines(log);
}

TEST_F(KochavaAttributeHandlerTest, MilestonesSendOneEventForListedLevelsOnly) {
  KochavaAttributeHandler* handler = Start("");
  // 7 is listed twice to show that a repeated entry still gives one event; 5 is not listed and
  // gives none.
  handler->levelPointList = {3, 7, 7};
  testing_support::LogCapture log;
  handler->TrackingLevelComplete(5);
  EXPECT_FALSE(log.Contains("attribution event"));
  handler->TrackingLevelComplete(7);
  EXPECT_EQ(log.Count("attribution event"), 1);
  EXPECT_TRUE(log.Contains(R"(attribution event: type 1, name "com.pegdrop.game", values {"level":7})"));
}

// Remote table overrides: the six downloads started by the start, served by a loopback table
// server, and the list JSON rules of the managers.
#include <gtest/gtest.h>

#include "data/DataFixture.h"
#include "data/DataManagers.h"
#include "platform/engine/Files.h"
#include "platform/net/HttpClient.h"
#include "services/LoopbackServer.h"

using testing_support::DataFixture;
using testing_support::LoopbackServer;

// Checks how list JSON reaches the table rows, both downloaded from a loopback server and handed
// straight to a manager's DeserializeObject. For downloads the order matters: the routes are
// registered, the address setting is applied, Start loads the package and begins the transfers,
// and Settle steps frames until they are done. The managers work on the registry that Start made
// last, so direct calls come after Start. Elements are matched to rows by position, and serialized
// lists, record files and captured logs show what changed and what stayed.
class OverrideTest : public DataFixture {
 protected:
  // Has to run before Start, which expands the setting into serverTableUrl and begins the
  // downloads from there.
  void ServeTables() { platform::Settings::Instance().Apply({{"tableServerUrl", server.Url("/tables/")}}); }
  // The handler runs later, when a request comes in, so it holds its own copies of body and status
  // rather than references to the arguments.
  void Serve(const std::string& table, const std::string& body, int status = 200) {
    server.server.Get("/tables/" + table + ".json", [body, status](const httplib::Request&, httplib::Response& res) {
      res.status = status;
      res.set_content(body, "application/json");
    });
  }
  LoopbackServer server;
};

// One start meets six outcomes at once: a short list, a long one, a bad element, a partial
// element, an HTTP error and a time-out. This also shows that a failed table does not hold up the
// others.
TEST_F(OverrideTest, EachDownloadChangesExactlyItsTableRows) {
  // Fewer elements than rows: only the first rows change.
  Serve("ReleaseData", R"([{"DollarMax":1.5,"CoinMax":10,"Chance7":1},{"DollarMax":2,"CoinMax":20,"Chance7":2},)"
                       R"({"dollarmax":3,"coinmax":30,"chance7":3}])");
  // More elements than rows: all rows change, the rest is ignored.
  std::string slots = "[";
  // Each element carries its own index as StartChanceCoin, so slot row i has to read i afterwards.
  for (int i = 0; i < 15; ++i)
    slots += std::string(i ? "," : "") + R"({"StartChanceCoin":)" + std::to_string(i) +
             R"(,"EndChanceCoin":1,"StartChanceDollar":1,"EndChanceDollar":1})";
  Serve("SlotData", slots + "]");
  // A bad element midway: the elements before it stay applied.
  Serve("WheelData", R"([{"Type":2,"ShowChance":0,"Chance":50,"DollarGap":0},{"Type":"two"},)"
                     R"({"Type":2,"ShowChance":0,"Chance":60,"DollarGap":0}])");
  Serve("GlobalConfigData", R"([{"CashOutCoinCount":5000,"CoinRangeNoAds":[2,3]}])");
  Serve("NotificationData", "", 500);
  server.server.Get("/tables/GiftOnShopData.json",
                    [this](const httplib::Request&, httplib::Response& res) { server.Hang(); });
  // The hanging request ends only by its time-out. At the default of 30000 ms Settle would give up
  // after ten seconds with the transfer still in flight.
  platform::Settings::Instance().Apply({{"serverTimeoutMs", 300}});
  ServeTables();

  GameData& g = Start();
  // The titles are copied before Settle steps the frames in which the downloads finish, so they
  // are the values to compare with later.
  std::vector<std::string> notifications;
  for (auto& n : g.notificationDataList) notifications.push_back(n.Title());
  Settle();

  EXPECT_FLOAT_EQ(g.releaseDataList[0].DollarMax(), 1.5f);
  // The third element spells its keys in lower case and still applies. Row 3 has no element and
  // keeps the 206000 of the package.
  EXPECT_EQ(g.releaseDataList[2].CoinMax(), 30);
  EXPECT_EQ(g.releaseDataList[3].CoinMax(), 206000);
  // The override is saved in the record file as well, under the stored field names; the offline
  // start below depends on that.
  EXPECT_EQ(platform::Files::ReadText(RecordFile("ReleaseData_1")), R"({"dollarMax":2.0,"coinMax":20,"chance7":2})");
  for (size_t i = 0; i < g.slotDataList.size(); ++i) EXPECT_EQ(g.slotDataList[i].StartChanceCoin(), int(i));
  EXPECT_EQ(g.wheelDataList[0].Chance(), 50);
  // Element 1 has a text for Type, so it is refused together with element 2. Rows 1 and 2 keep 10
  // and 12, and the 60 is never applied.
  EXPECT_EQ(g.wheelDataList[1].Chance(), 10);
  EXPECT_EQ(g.wheelDataList[2].Chance(), 12);
  EXPECT_EQ(g.globalConfigDataList[0].CashOutCoinCount(), 5000);
  EXPECT_EQ(g.globalConfigDataList[0].CoinRangeNoAds(), (std::vector<int>{2, 3}));
  EXPECT_EQ(g.globalConfigDataList[0].serverTableUrl, server.Url("/tables/"));
  // The HTTP error and the hung download changed nothing.
  for (size_t i = 0; i < notifications.size(); ++i) EXPECT_EQ(g.notificationDataList[i].Title(), notifications[i]);
  EXPECT_EQ(g.giftOnShopDataList[0].NotLuckyPuzzleNum(), 4);

  // An offline start keeps what the downloads brought.
  platform::Settings::Instance().Apply({{"tableServerUrl", testing_support::kClosedAddress}});
  // This start replaces the first registry, so g must not be used from here on. Its own downloads
  // fail, which leaves the saved records as the source of 5000 and 50.
  GameData& again = Start();
  Settle();
  EXPECT_EQ(again.globalConfigDataList[0].CashOutCoinCount(), 5000);
  EXPECT_EQ(again.wheelDataList[0].Chance(), 50);
}

TEST_F(OverrideTest, ListJsonThatChangesNothing) {
  GameData& g = Start();
  std::string before = WheelDataManager::SerializeObject();
  // The last entry is a well-formed element whose Type is a fraction; an integer field refuses it
  // instead of rounding.
  for (const char* json : {"", "[]", "null", "{}", "not json", "[null]", R"([{"Type":1.5}])"}) {
    WheelDataManager::DeserializeObject(std::string(json));
    EXPECT_EQ(WheelDataManager::SerializeObject(), before) << json;
  }
  // Having no text at all is accepted like an empty text.
  WheelDataManager::DeserializeObject(std::nullopt);
  EXPECT_EQ(WheelDataManager::SerializeObject(), before);

  // The counterpart to the cases above: a good element does change its row, whatever the case of
  // its keys, and row 1 without an element keeps 10.
  WheelDataManager::DeserializeObject(R"([{"type":1,"showchance":0.5,"CHANCE":3,"dollargap":2}])");
  EXPECT_EQ(g.wheelDataList[0].Chance(), 3);
  EXPECT_FLOAT_EQ(g.wheelDataList[0].ShowChance(), 0.5f);
  EXPECT_EQ(g.wheelDataList[1].Chance(), 10);
}

// An element is applied whole or not at all. Each case puts a good CashOutCoinCount of 7 before a
// bad value, so assigning the values one by one would let the 7 through.
TEST_F(OverrideTest, AnElementWithOneBadValueChangesNothingOfItsRow) {
  GameData& g = Start();
  GlobalConfigData& config = g.globalConfigDataList[0];
  const std::string before = GlobalConfigDataManager::SerializeObject();
  // The file is compared as well as the row, so a value that was saved but not kept in memory
  // would show.
  const auto file = platform::Files::ReadText(config.JsonFilePath());
  struct Case {
    const char* json;
    const char* why;  // a part of the warning
  };
  const Case cases[] = {
      {R"([{"CashOutCoinCount":7,"DragBallCountMax":99999999999}])", "\"dragBallCountMax\" does not take 99999999999"},
      {R"([{"CashOutCoinCount":7,"PropLightTime":1e40}])", "\"propLightTime\""},
      {R"([{"CashOutCoinCount":7,"AmazonCardChance":"x"}])", "\"amazonCardChance\""},
  };
  for (const Case& c : cases) {
    // A capture of its own for each case keeps an earlier warning from satisfying a later check.
    testing_support::LogCapture log;
    GlobalConfigDataManager::DeserializeObject(std::string(c.json));
    EXPECT_EQ(GlobalConfigDataManager::SerializeObject(), before) << c.json;
    EXPECT_EQ(platform::Files::ReadText(config.JsonFilePath()), file) << c.json;
    // The warning gives the element by its position from 0 and the row by its id, which is 1 here.
    EXPECT_TRUE(log.Contains("GlobalConfigData list JSON element 0 (row \"1\")")) << c.json;
    EXPECT_TRUE(log.Contains(c.why)) << c.json;
  }
}

// The refused numbers fit their C++ types, 2147483647 an int and 3e30 a float. It is the narrower
// bounds of the fields that keep them out.
TEST_F(OverrideTest, WeightsAndDollarAmountsBeyondTheirBoundsAreRefusedNamingTableRowAndField) {
  GameData& g = Start();
  struct Case {
    std::function<void(const std::string&)> apply;
    const char* json;
    const char* expected;
  };
  const Case cases[] = {
      {WheelDataManager::DeserializeObject, R"([{"Type":2,"ShowChance":0,"Chance":2147483647,"DollarGap":0}])",
       "WheelData list JSON element 0 (row \"0\"): \"chance\" does not take 2147483647"},
      {SlotDataManager::DeserializeObject,
       R"([{"StartChanceCoin":1,"EndChanceCoin":-1000001,"StartChanceDollar":1,"EndChanceDollar":1}])",
       "SlotData list JSON element 0 (row \"0\"): \"endChanceCoin\""},
      {ReleaseDataManager::DeserializeObject, R"([{"DollarMax":3e30,"CoinMax":1,"Chance7":1}])",
       "ReleaseData list JSON element 0 (row \"0\"): \"dollarMax\""},
  };
  // Taken once before the loop and compared after it, so a trace left by one of the cases would
  // show in its table.
  const std::string wheels = WheelDataManager::SerializeObject(), slots = SlotDataManager::SerializeObject(),
                    releases = ReleaseDataManager::SerializeObject();
  for (const Case& c : cases) {
    testing_support::LogCapture log;
    c.apply(c.json);
    EXPECT_TRUE(log.Contains(c.expected)) << c.json;
  }
  EXPECT_EQ(WheelDataManager::SerializeObject(), wheels);
  EXPECT_EQ(SlotDataManager::SerializeObject(), slots);
  EXPECT_EQ(ReleaseDataManager::SerializeObject(), releases);
  EXPECT_EQ(g.wheelDataList[0].Chance(), 5);
}

// A null for a text reads back as an empty string and does not refuse the element, so TimeDelay
// and Content beside it still change.
TEST_F(OverrideTest, NullTitleIsAnAbsentText) {
  GameData& g = Start();
  NotificationDataManager::DeserializeObject(
      std::string(R"([{"TimeDelay":60,"Title":null,"Content":"Come back","CustomData":null}])"));
  EXPECT_EQ(g.notificationDataList[0].TimeDelay(), 60);
  EXPECT_EQ(g.notificationDataList[0].Title(), "");
  EXPECT_EQ(g.notificationDataList[0].Content(), "Come back");
}

TEST_F(OverrideTest, EndpointsExpandOnlyAddressSettings) {
  platform::Settings::Instance().Apply({{"signKey", "do-not-leak"}});
  sections["GlobalConfigData"] = DataFixture::SourceSection("GlobalConfigData");
  std::string& config = sections["GlobalConfigData"];
  // Both replacements cover 16 characters, 12 for "${serverUrl}" and 4 for the word after it. If
  // the source table no longer held the text, find would give npos and replace would throw.
  config.replace(config.find("${serverUrl}data"), 16, "${serverUrl}data?k=${signKey}");
  config.replace(config.find("${serverUrl}auth"), 16, "${dataKey}auth");
  testing_support::LogCapture log;
  GameData& g = Start();
  const GlobalConfigData& row = g.globalConfigDataList[0];
  // Within one text the address setting is filled in while ${signKey} stays as written.
  EXPECT_EQ(row.dataUrl, testing_support::kClosedAddress + std::string("data?k=${signKey}"));
  EXPECT_EQ(row.authUrl, "${dataKey}auth");
  EXPECT_EQ(row.serverTableUrl, testing_support::kClosedAddress);
  EXPECT_TRUE(log.Contains("names the setting \"signKey\", which is not an address setting"));
  // The warning may give the name of the setting, but its value must not appear in a log line.
  for (const auto& line : log.lines()) EXPECT_EQ(line.find("do-not-leak"), std::string::npos) << line;
}

TEST_F(OverrideTest, KeysAnElementLeavesOutKeepTheirValuesAndAreReportedOncePerTable) {
  GameData& g = Start();
  GlobalConfigData& config = g.globalConfigDataList[0];
  testing_support::LogCapture log;
  GlobalConfigDataManager::DeserializeObject(std::string(R"([{"CashOutCoinCount":5000}])"));
  EXPECT_EQ(config.CashOutCoinCount(), 5000);
  EXPECT_EQ(config.DragBallCountMax(), 100);
  EXPECT_EQ(config.CashOutDollarCount(), 100);
  EXPECT_EQ(config.CoinRangeAds(), (std::vector<int>{5, 20}));
  EXPECT_EQ(config.OffLineBallTime(), 60);
  // The record file holds the whole row, kept values included, not just the key that the element
  // brought.
  auto file = nlohmann::json::parse(platform::Files::ReadText(config.JsonFilePath()).value_or(""));
  EXPECT_EQ(file["cashOutCoinCount"], 5000);
  EXPECT_EQ(file["dragBallCountMax"], 100);
  EXPECT_EQ(file["coinRangeNoAds"], nlohmann::json::parse("[1,5]"));
  EXPECT_EQ(log.Count("GlobalConfigData list JSON leaves out"), 1);
  EXPECT_TRUE(log.Contains("DragBallCountMax"));

  // Two short wheel elements: one line for the table.
  log.Clear();
  // Both elements lack the same three keys, and the single line names them once, in alphabetical
  // order. The different spellings of Chance both count as present.
  WheelDataManager::DeserializeObject(std::string(R"([{"Chance":7},{"chance":8}])"));
  EXPECT_EQ(g.wheelDataList[0].Chance(), 7);
  EXPECT_EQ(g.wheelDataList[0].Type(), 0);
  EXPECT_EQ(g.wheelDataList[1].Chance(), 8);
  EXPECT_FLOAT_EQ(g.wheelDataList[1].ShowChance(), 0.08f);
  EXPECT_EQ(log.Count("WheelData list JSON leaves out DollarGap, ShowChance, Type"), 1);
}

// Covers values a field does not take and rules over several values: a range needs two elements
// with low below high, and puzzleWeight needs one weight for each lottery row.
TEST_F(OverrideTest, ElementsTheTableRulesOrBoundsRefuseChangeNothingAndAreLoggedOnce) {
  GameData& g = Start();
  struct Case {
    std::function<void(const std::string&)> apply;
    std::function<std::string()> serialize;
    std::string json;
    const char* why;
  };
  std::string noCoinSlots = "[";
  // Sets the coin weight of every slot row to 0. No single element is at fault, so the rule has to
  // be checked on the table as it would be with all elements applied.
  for (size_t i = 0; i < g.slotDataList.size(); ++i) noCoinSlots += std::string(i ? "," : "") + R"({"StartChanceCoin":0})";
  noCoinSlots += "]";
  const Case cases[] = {
      {GlobalConfigDataManager::DeserializeObject, GlobalConfigDataManager::SerializeObject,
       R"([{"CashOutCoinCount":0}])", "\"cashOutCoinCount\" does not take 0"},
      {GlobalConfigDataManager::DeserializeObject, GlobalConfigDataManager::SerializeObject,
       R"([{"CoinRangeAds":[100,1]}])", "coinRangeAds [100,1] is empty: low must be below high"},
      {GlobalConfigDataManager::DeserializeObject, GlobalConfigDataManager::SerializeObject,
       R"([{"CoinRangeNoAds":[3]}])", "coinRangeNoAds needs two elements"},
      {GlobalConfigDataManager::DeserializeObject, GlobalConfigDataManager::SerializeObject,
       R"([{"WelcomeBonus":2147483647}])", "\"welcomeBonus\" does not take 2147483647"},
      {GlobalConfigDataManager::DeserializeObject, GlobalConfigDataManager::SerializeObject,
       R"([{"OffLineBallMax":2147483647}])", "\"offLineBallMax\" does not take 2147483647"},
      {GlobalConfigDataManager::DeserializeObject, GlobalConfigDataManager::SerializeObject,
       R"([{"GetBallTimeInterval":0}])", "\"getBallTimeInterval\" does not take 0"},
      {WheelDataManager::DeserializeObject, WheelDataManager::SerializeObject, R"([{"Chance":-3}])",
       "WheelData list JSON element 0 (row \"0\"): chance is -3; weights cannot be negative"},
      {SlotDataManager::DeserializeObject, SlotDataManager::SerializeObject, noCoinSlots,
       "SlotData list JSON would leave the table breaking a rule: needs a row with a positive startChanceCoin"},
      {ReleaseDataManager::DeserializeObject, ReleaseDataManager::SerializeObject, R"([{"Chance7":-1}])",
       "chance7 is -1; weights cannot be negative"},
      {GiftOnShopDataManager::DeserializeObject, GiftOnShopDataManager::SerializeObject,
       R"([{"PuzzleWeight":[1,2,3]}])", "puzzleWeight has 3 weights for 12 lottery rows"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const std::string before = c.serialize();
    testing_support::LogCapture log;
    c.apply(c.json);
    EXPECT_EQ(c.serialize(), before);
    EXPECT_EQ(log.Count(c.why), 1);
    // The refusal is the one line logged: keys that a refused element leaves out are not reported
    // as well.
    EXPECT_EQ(log.lines().size(), 1u);
  }
  // The record files kept the package values.
  EXPECT_EQ(nlohmann::json::parse(platform::Files::ReadText(g.globalConfigDataList[0].JsonFilePath()).value_or(""))
                ["offLineBallMax"],
            50);

  // A refused element keeps those before it and drops those after it.
  testing_support::LogCapture log;
  // The 6 is applied, the -1 is refused and the 9 is dropped with it, so rows 1 and 2 keep 10 and
  // 12.
  WheelDataManager::DeserializeObject(std::string(R"([{"Chance":6},{"Chance":-1},{"Chance":9}])"));
  EXPECT_EQ(g.wheelDataList[0].Chance(), 6);
  EXPECT_EQ(g.wheelDataList[1].Chance(), 10);
  EXPECT_EQ(g.wheelDataList[2].Chance(), 12);
  EXPECT_EQ(log.Count("element 1 (row \"1\"): chance is -1; weights cannot be negative; it and the elements after it are ignored"), 1);
}

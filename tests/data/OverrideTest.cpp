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

class OverrideTest : public DataFixture {
 protected:
  void ServeTables() { platform::Settings::Instance().Apply({{"tableServerUrl", server.Url("/tables/")}}); }
  void Serve(const std::string& table, const std::string& body, int status = 200) {
    server.server.Get("/tables/" + table + ".json", [body, status](const httplib::Request&, httplib::Response& res) {
      res.status = status;
      res.set_content(body, "application/json");
    });
  }
  LoopbackServer server;
};

TEST_F(OverrideTest, EachDownloadChangesExactlyItsTableRows) {
  // Fewer elements than rows: only the first rows change.
  Serve("ReleaseData", R"([{"DollarMax":1.5,"CoinMax":10,"Chance7":1},{"DollarMax":2,"CoinMax":20,"Chance7":2},)"
                       R"({"dollarmax":3,"coinmax":30,"chance7":3}])");
  // More elements than rows: all rows change, the rest is ignored.
  std::string slots = "[";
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
  platform::Settings::Instance().Apply({{"serverTimeoutMs", 300}});
  ServeTables();

  GameData& g = Start();
  std::vector<std::string> notifications;
  for (auto& n : g.notificationDataList) notifications.push_back(n.Title());
  Settle();

  EXPECT_FLOAT_EQ(g.releaseDataList[0].DollarMax(), 1.5f);
  EXPECT_EQ(g.releaseDataList[2].CoinMax(), 30);
  EXPECT_EQ(g.releaseDataList[3].CoinMax(), 206000);
  EXPECT_EQ(platform::Files::ReadText(RecordFile("ReleaseData_1")), R"({"dollarMax":2.0,"coinMax":20,"chance7":2})");
  for (size_t i = 0; i < g.slotDataList.size(); ++i) EXPECT_EQ(g.slotDataList[i].StartChanceCoin(), int(i));
  EXPECT_EQ(g.wheelDataList[0].Chance(), 50);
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
  GameData& again = Start();
  Settle();
  EXPECT_EQ(again.globalConfigDataList[0].CashOutCoinCount(), 5000);
  EXPECT_EQ(again.wheelDataList[0].Chance(), 50);
}

TEST_F(OverrideTest, ListJsonThatChangesNothing) {
  GameData& g = Start();
  std::string before = WheelDataManager::SerializeObject();
  for (const char* json : {"", "[]", "null", "{}", "not json", "[null]", R"([{"Type":1.5}])"}) {
    WheelDataManager::DeserializeObject(std::string(json));
    EXPECT_EQ(WheelDataManager::SerializeObject(), before) << json;
  }
  WheelDataManager::DeserializeObject(std::nullopt);
  EXPECT_EQ(WheelDataManager::SerializeObject(), before);

  WheelDataManager::DeserializeObject(R"([{"type":1,"showchance":0.5,"CHANCE":3,"dollargap":2}])");
  EXPECT_EQ(g.wheelDataList[0].Chance(), 3);
  EXPECT_FLOAT_EQ(g.wheelDataList[0].ShowChance(), 0.5f);
  EXPECT_EQ(g.wheelDataList[1].Chance(), 10);
}

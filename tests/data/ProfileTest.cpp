// The player's record: its change events, the save counter and the list JSON of the overrides.
#include <gtest/gtest.h>

#include "core/QvEventManager.h"
#include "core/ValueChangedArgs.h"
#include "data/DataFixture.h"
#include "data/DataManagers.h"
#include "platform/engine/Files.h"

using QvGame::QvEventHandler;
using QvGame::QvEventManager;
using QvGame::QvEventType;
using testing_support::DataFixture;

namespace {

// Records every profile event with the version the file held when it arrived.
struct EventLog {
  struct Entry {
    QvEventType type;
    // Empty when the event data is neither an int nor a float change. A double holds both kinds
    // exactly, so the tests can compare with ==.
    std::optional<std::pair<double, double>> values;
    int savedVersion;
  };
  std::vector<Entry> entries;
  // Not owned. It points into the list of the current GameData, so another Start leaves it
  // dangling.
  Profile* profile = nullptr;

  // The listeners capture this log by address, so it must stay where it is for as long as they are
  // registered.
  void Listen(Profile& p) {
    profile = &p;
    for (auto type : {QvEventType::COINCHANGED, QvEventType::DOLLARCHANGED, QvEventType::BALLCHANGE,
                      QvEventType::AMAZONCHANGE})
      QvEventManager::Instance().AddListener(type, QvEventHandler(this, [this, type](const QvGame::EventArgs* data) {
                                               Entry e{type, {}, SavedVersion()};
                                               if (auto* i = dynamic_cast<const QvGame::ValueChangedArgs<int>*>(data))
                                                 e.values = {{i->startValue, i->endValue}};
                                               if (auto* f = dynamic_cast<const QvGame::ValueChangedArgs<float>*>(data))
                                                 e.values = {{f->startValue, f->endValue}};
                                               entries.push_back(e);
                                             }));
  }
  // Clears the four event types entirely, not just this log's listeners, so that no later event
  // calls into a destroyed log.
  ~EventLog() {
    for (auto type : {QvEventType::COINCHANGED, QvEventType::DOLLARCHANGED, QvEventType::BALLCHANGE,
                      QvEventType::AMAZONCHANGE})
      QvEventManager::Instance().RemoveAllListener(type);
  }
  // ReadText also returns a save still queued for the end of the frame, so the version is current
  // without stepping one.
  int SavedVersion() const {
    auto text = platform::Files::ReadText(profile->JsonFilePath());
    return nlohmann::json::parse(*text).at("version").get<int>();
  }
};

}  // namespace

class ProfileTest : public DataFixture {};

TEST_F(ProfileTest, SettersSaveThenNotify) {
  Profile& p = Start().profileList[0];
  // Set before listening, so the first recorded change starts from 100 and adds no entry itself.
  p.SetCoin(100);
  EventLog log;
  log.Listen(p);
  int version = p.Version();

  p.SetCoin(150);
  p.SetCoin(150);
  p.SetDollar(0.25f);
  p.SetDragBallCount(99);
  p.SetAmazonCard(3);
  p.SetAdsCount(4);
  p.SetUserId("u1");
  // Seven setter calls give five events: AdsCount and UserId save without one, and setting Coin to
  // 150 again still raises one.
  ASSERT_EQ(log.entries.size(), 5u);
  EXPECT_EQ(log.entries[0].type, QvEventType::COINCHANGED);
  EXPECT_EQ(log.entries[0].values, std::make_pair(100.0, 150.0));
  EXPECT_EQ(log.entries[0].savedVersion, version + 1);  // listeners see the record already saved
  EXPECT_EQ(log.entries[1].values, std::make_pair(150.0, 150.0));
  EXPECT_EQ(log.entries[2].type, QvEventType::DOLLARCHANGED);
  EXPECT_EQ(log.entries[2].values, std::make_pair(0.0, 0.25));
  EXPECT_EQ(log.entries[3].type, QvEventType::BALLCHANGE);
  EXPECT_FALSE(log.entries[3].values);
  EXPECT_EQ(log.entries[4].type, QvEventType::AMAZONCHANGE);
  EXPECT_EQ(p.Version(), version + 7);

  p.SetCoin(-5);  // not bounded by the record
  EXPECT_EQ(p.Coin(), -5);
  p.SetVersion(40);
  // Setting the version is itself a save, which adds one to the 40.
  EXPECT_EQ(p.Version(), 41);
}

TEST_F(ProfileTest, ListElementAssignsEveryPropertyInOrder) {
  Profile& p = Start().profileList[0];
  EventLog log;
  log.Listen(p);
  ProfileManager::DeserializeObject(
      R"([{"UserId":"7","Version":10,"Coin":5,"Dollar":1.5,"AdsCount":2,"DragBallCount":3,"AmazonCard":4}])");
  // The setters run in property order. UserId's save is overwritten when Version becomes 10; that
  // save makes 11, and the five properties after it bring 16.
  EXPECT_EQ(p.Version(), 16);
  EXPECT_EQ(p.UserId(), "7");
  EXPECT_EQ(p.FacebookId(), "0");  // a missing key keeps the value
  EXPECT_EQ(p.Coin(), 5);
  ASSERT_EQ(log.entries.size(), 4u);
  EXPECT_EQ(log.entries[0].type, QvEventType::COINCHANGED);
  EXPECT_EQ(log.entries[3].type, QvEventType::AMAZONCHANGE);

  EXPECT_EQ(ProfileManager::SerializeObject(),
            R"([{"UserId":"7","FacebookId":"0","FacebookName":"Player","Avatar":"0","Version":16,"Coin":5,"Dollar":1.5,)"
            R"("AdsCount":2,"DragBallCount":3,"AmazonCard":4}])");
}

TEST_F(ProfileTest, FirstStartCountsOneSaveOverThePackageValue) {
  sections["Profile"] = "1\t0\t0\tPlayer\t0\t41\t0\t0\t0\t100\t0\n";
  // Creating the record counts as a save, 41 to 42. The second start reads the file back without
  // saving, so it stays 42.
  EXPECT_EQ(Start().profileList[0].Version(), 42);
  EXPECT_EQ(Start().profileList[0].Version(), 42);
}

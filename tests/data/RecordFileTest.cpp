// Starts of the data layer against a data folder: record files created with the package values,
// read back, damaged from outside, and a malformed package.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

#include "data/DataFixture.h"
#include "data/DataManagers.h"
#include "platform/engine/Files.h"

using testing_support::DataFixture;
namespace fs = std::filesystem;

namespace {

// What the record file holds on disk.
nlohmann::ordered_json ReadRecord(const fs::path& file) {
  // Reads the disk itself, where Files::ReadText would also return a queued save. A missing file
  // gives a null JSON value, for which empty() is true.
  auto text = testing_support::ReadOnDisk(file);
  return text ? nlohmann::ordered_json::parse(*text) : nlohmann::ordered_json();
}

}  // namespace

class RecordFileTest : public DataFixture {};

TEST_F(RecordFileTest, FirstStartWritesOneFilePerRowWithThePackageValues) {
  GameData& g = Start();
  // IapProduct is left out of the sum because its rows get no record file, as the check further
  // down confirms.
  size_t rows = g.claimTimerDataList.size() + g.fruitDataList.size() + g.giftOnShopDataList.size() +
                g.globalConfigDataList.size() + g.lotteryDataList.size() + g.notificationDataList.size() +
                g.personalInformationDataList.size() + g.profileList.size() + g.releaseDataList.size() +
                g.slotDataList.size() + g.wheelDataList.size();
  // Counts the folder anew at each call, so the same lambda can follow the queue as it drains.
  auto files = [&] { return std::distance(fs::directory_iterator(dataDir / "json"), fs::directory_iterator()); };
  // They hold only package values: a few go at the end of each frame, not all in the first one.
  Step();
  EXPECT_GT(files(), 0);
  EXPECT_LT(files(), static_cast<ptrdiff_t>(rows) / 4);
  // Two seconds of frames let the rest of the queue reach the disk; after that the count has to
  // match exactly.
  StepSeconds(2);
  EXPECT_EQ(files(), static_cast<ptrdiff_t>(rows));
  EXPECT_FALSE(g.iapProductList.empty());
  EXPECT_FALSE(fs::exists(RecordFile("IapProduct_" + g.iapProductList[0].id)));

  // Exactly the stored fields, in declaration order, floats in their short form.
  EXPECT_EQ(platform::Files::ReadText(RecordFile("Profile_1")),
            R"({"userId":"0","facebookId":"0","facebookName":"Player","avatar":"0","version":1,"coin":0,"dollar":0.0,)"
            R"("adsCount":0,"dragBallCount":100,"amazonCard":0})");
  EXPECT_EQ(platform::Files::ReadText(RecordFile("ReleaseData_1")), R"({"dollarMax":5.6,"coinMax":202000,"chance7":8})");
  EXPECT_EQ(platform::Files::ReadText(RecordFile("GiftOnShopData_1")),
            R"({"giftPuzzlesPercent":0.0,"notLuckyPuzzleNum":4,"showOutWithLuckyPuzzle":0.5,)"
            R"("puzzleWeight":[6,6,8,8,3,10,10,8,30,10,20,20]})");

  // The dictionaries hold pointers into the lists, not copies, so a change made through one is
  // seen through the other. Profiles are keyed by a number and wheel rows by their text id.
  EXPECT_EQ(g.profileDictionary.at(1), &g.profileList[0]);
  EXPECT_EQ(g.wheelDataDictionary.at("7"), &g.wheelDataList[7]);
  EXPECT_EQ(&GameData::Instance(), &g);
}

// Every record file, and the list JSON of every table, byte for byte as the record classes wrote
// them when they still listed their stored fields twice: floats in their shortest form, texts
// escaped, arrays bare.
TEST_F(RecordFileTest, RecordFilesAndListJsonKeepTheirBytes) {
  // Small tables of fixed rows keep the expected text independent of the source tables. The second
  // GiftOnShopData row covers a float with an exponent and a null array, which is written as [].
  // In PersonalInformationData the same word is a plain text and stays "null".
  sections = {
      {"ClaimTimerData", "ball_timer\t600\t1\t0\t0\t1700000000\t3\t12\n"},
      {"FruitData", "apple\t2\t1\n"},
      {"GiftOnShopData", "1\t0.1\t4\t0.5\t[6,6,8]\n2\t1e-05\t0\t-0.25\tnull\n"},
      {"GlobalConfigData", "1\tauth\tdata\ttables\t1000000\t100\t10\t500\t100\t10\t30\t0.05\t[1,50]\t[1,5]\t[5,20]\t60\t50\t30\t20\n"},
      {"IapProduct", "balls_small\tA bag of 100 balls\tcom.pegdrop.game.balls100\t0.99\t$0.99\t1\n"},
      {"LotteryData", "0\tSmartphone\t7\t30\t30\t0\tCollect 30 pieces\t1\t0\n"},
      {"NotificationData", "1\t3600\tYour balls are back!\tThe board is full.\tballs\n"},
      {"PersonalInformationData", "name\tFull name\tnull\n"},
      {"Profile", "1\t0\t0\tPlayer\t0\t0\t250\t12.34\t0\t100\t0\n"},
      {"ReleaseData", "0\t5.0\t200000\t8\n"},
      {"SlotData", "0\tx1\t1\t40\t50\t40\t55\t40\n"},
      {"WheelData", "0\tLucky 777\t0\t0.05\t5\t0.5\t777 round\n"},
  };
  GameData& g = Start();
  // The expected version of 3 comes from the package's 0, one save for creating the record and one
  // for each of the two profile setters here.
  g.profileList[0].SetDollar(0.1f);
  // Quotes and backslashes are escaped in the file, while letters outside ASCII are written as
  // they are in UTF-8.
  g.profileList[0].SetFacebookName("Zo\u00eb \"Z\" \\ \u5f20");
  // One third has no short decimal form, so the file gets the shortest digits that still read back
  // to the same float, 0.33333334.
  g.wheelDataList[0].SetShowChance(1.0f / 3);
  g.globalConfigDataList[0].SetCoinRangeAds({-5, 2147483647});

  platform::Files::Sync();  // the bytes on the disk, not the queued texts
  std::string written;
  std::vector<fs::path> files(fs::directory_iterator(dataDir / "json"), fs::directory_iterator());
  // A directory iterator promises no order, so the paths are sorted to make the joined text
  // comparable.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) written += file.filename().string() + " " + *platform::Files::ReadText(file) + "\n";
  // The lists follow the files in a fixed table order. They use property names with a capital
  // first letter, where the files use the stored field names, and neither holds the row id.
  for (const std::string& list :
       {ClaimTimerDataManager::SerializeObject(), FruitDataManager::SerializeObject(),
        GiftOnShopDataManager::SerializeObject(), GlobalConfigDataManager::SerializeObject(),
        LotteryDataManager::SerializeObject(), NotificationDataManager::SerializeObject(),
        PersonalInformationDataManager::SerializeObject(), ProfileManager::SerializeObject(),
        ReleaseDataManager::SerializeObject(), SlotDataManager::SerializeObject(), WheelDataManager::SerializeObject()})
    written += list + "\n";
  EXPECT_EQ(written, R"files(ClaimTimerData_ball_timer {"lastTimestamp":1700000000,"continuePeriods":3,"triggerTimes":12}
FruitData_apple {"count":2,"isHave":1}
GiftOnShopData_1 {"giftPuzzlesPercent":0.1,"notLuckyPuzzleNum":4,"showOutWithLuckyPuzzle":0.5,"puzzleWeight":[6,6,8]}
GiftOnShopData_2 {"giftPuzzlesPercent":1e-05,"notLuckyPuzzleNum":0,"showOutWithLuckyPuzzle":-0.25,"puzzleWeight":[]}
GlobalConfigData_1 {"cashOutCoinCount":1000000,"cashOutDollarCount":100,"cashOutAmazonCount":10,"welcomeBonus":500,"dragBallCountMax":100,"clearFuncitonTime":10.0,"getBallTimeInterval":30,"amazonCardChance":0.05,"coinRangeForShow":[1,50],"coinRangeNoAds":[1,5],"coinRangeAds":[-5,2147483647],"offLineBallTime":60,"offLineBallMax":50,"propCleanTime":30,"propLightTime":20}
LotteryData_0 {"count":7}
NotificationData_1 {"timeDelay":3600,"title":"Your balls are back!","content":"The board is full.","customData":"balls"}
PersonalInformationData_name {"text":"null"}
Profile_1 {"userId":"0","facebookId":"0","facebookName":"Zoë \"Z\" \\ 张","avatar":"0","version":3,"coin":250,"dollar":0.1,"adsCount":0,"dragBallCount":100,"amazonCard":0}
ReleaseData_0 {"dollarMax":5.0,"coinMax":200000,"chance7":8}
SlotData_0 {"startChanceCoin":40,"endChanceCoin":50,"startChanceDollar":40,"endChanceDollar":55}
WheelData_0 {"type":0,"showChance":0.33333334,"chance":5,"dollarGap":0.5}
[{"LastTimestamp":1700000000,"ContinuePeriods":3,"TriggerTimes":12}]
[{"Count":2,"IsHave":1}]
[{"GiftPuzzlesPercent":0.1,"NotLuckyPuzzleNum":4,"ShowOutWithLuckyPuzzle":0.5,"PuzzleWeight":[6,6,8]},{"GiftPuzzlesPercent":1e-05,"NotLuckyPuzzleNum":0,"ShowOutWithLuckyPuzzle":-0.25,"PuzzleWeight":[]}]
[{"CashOutCoinCount":1000000,"CashOutDollarCount":100,"CashOutAmazonCount":10,"WelcomeBonus":500,"DragBallCountMax":100,"ClearFuncitonTime":10.0,"GetBallTimeInterval":30,"AmazonCardChance":0.05,"CoinRangeForShow":[1,50],"CoinRangeNoAds":[1,5],"CoinRangeAds":[-5,2147483647],"OffLineBallTime":60,"OffLineBallMax":50,"PropCleanTime":30,"PropLightTime":20}]
[{"Count":7}]
[{"TimeDelay":3600,"Title":"Your balls are back!","Content":"The board is full.","CustomData":"balls"}]
[{"Text":"null"}]
[{"UserId":"0","FacebookId":"0","FacebookName":"Zoë \"Z\" \\ 张","Avatar":"0","Version":3,"Coin":250,"Dollar":0.1,"AdsCount":0,"DragBallCount":100,"AmazonCard":0}]
[{"DollarMax":5.0,"CoinMax":200000,"Chance7":8}]
[{"StartChanceCoin":40,"EndChanceCoin":50,"StartChanceDollar":40,"EndChanceDollar":55}]
[{"Type":0,"ShowChance":0.33333334,"Chance":5,"DollarGap":0.5}]
)files");
}

TEST_F(RecordFileTest, LaterStartsReadStoredFieldsAndTakeConstantsFromThePackage) {
  Start().profileList[0].SetCoin(1234);
  // One save for creating the record and one for SetCoin.
  EXPECT_EQ(data->profileList[0].Version(), 2);

  // A new package changes a constant and a stored column of the wheel and the profile's coins.
  sections["WheelData"] = DataFixture::SourceSection("WheelData");
  const std::string from = "Lucky 777\t0\t0.05\t5";
  // The replacement changes two columns of the first wheel row: its name, which is not stored, and
  // its Chance from 5 to 99, which is. Only the name may come through, because the earlier start
  // already saved a Chance of 5.
  sections["WheelData"].replace(sections["WheelData"].find(from), from.size(), "Big 777\t0\t0.05\t99");
  GameData& g = Start();
  EXPECT_EQ(g.profileList[0].Coin(), 1234);
  EXPECT_EQ(g.profileList[0].Version(), 2);  // read back without saving
  EXPECT_EQ(g.wheelDataList[0].name, "Big 777");
  EXPECT_EQ(g.wheelDataList[0].Chance(), 5);
}

TEST_F(RecordFileTest, DamagedAndDeletedFilesFallBackToThePackage) {
  Start();
  Step();
  platform::Files::WriteAtomic(RecordFile("Profile_1"), "this is not JSON");
  // This file is valid JSON, unlike the one before; what is wrong is the type of one value.
  platform::Files::WriteAtomic(RecordFile("SlotData_0"), R"({"startChanceCoin":"many"})");
  fs::remove(RecordFile("FruitData_apple"));
  // Unknown members are ignored and dropped at the next save; missing members take defaults.
  platform::Files::WriteAtomic(RecordFile("LotteryData_0"), R"({"count":7,"legacy":true})");
  platform::Files::WriteAtomic(RecordFile("ReleaseData_0"), R"({"coinMax":50})");

  testing_support::LogCapture log;
  GameData& g = Start();
  EXPECT_EQ(g.profileList[0].DragBallCount(), 100);
  // The record is made again from the package, so its version starts over with the one save of its
  // creation.
  EXPECT_EQ(g.profileList[0].Version(), 1);
  EXPECT_TRUE(log.Contains("Profile_1 is damaged"));
  EXPECT_EQ(g.slotDataList[0].StartChanceCoin(), 40);
  Step();
  // The deleted file is written again with the package values once a frame has passed.
  EXPECT_EQ(ReadRecord(RecordFile("FruitData_apple")), nlohmann::ordered_json::parse(R"({"count":0,"isHave":0})"));

  EXPECT_EQ(g.lotteryDataList[0].Count(), 7);
  g.lotteryDataList[0].SetCount(8);
  // A save writes the known fields and nothing else, so "legacy" is gone after the first setter
  // call.
  EXPECT_EQ(platform::Files::ReadText(RecordFile("LotteryData_0")), R"({"count":8})");
  EXPECT_EQ(g.releaseDataList[0].CoinMax(), 50);
  // A member missing from a readable file gives the default of its type, 0 here, and not the
  // package value. Only a refused or unusable value falls back to the package.
  EXPECT_EQ(g.releaseDataList[0].DollarMax(), 0.0f);
  EXPECT_EQ(g.releaseDataList[0].Chance7(), 0);
}

TEST_F(RecordFileTest, AssigningTheSameValueStillRewritesTheFile) {
  GameData& g = Start();
  Step();
  fs::remove(RecordFile("FruitData_fig"));
  g.fruitDataDictionary.at("fig")->SetCount(0);
  Step();
  EXPECT_TRUE(fs::exists(RecordFile("FruitData_fig")));
}

TEST_F(RecordFileTest, TheCreditsOfAFrameAreOneWriteAtItsEndAndReadBackBeforeIt) {
  GameData& g = Start();
  platform::Files::Sync();  // every file of the first start on disk
  Profile& profile = g.profileList[0];
  // Each setter call replaces the text queued for this file, so ten saves end as one write while
  // the version still counts ten.
  for (int coin = 1; coin <= 10; ++coin) profile.SetCoin(coin);
  // No frame has been stepped since the setters ran, so the disk still holds the file of the first
  // start.
  EXPECT_EQ(ReadRecord(RecordFile("Profile_1"))["coin"], 0);
  // A start within the frame reads what the setters saved, not the older file.
  EXPECT_EQ(Start().profileList[0].Coin(), 10);
  Step();
  nlohmann::ordered_json onDisk = ReadRecord(RecordFile("Profile_1"));
  EXPECT_EQ(onDisk["coin"], 10);
  // One save from the first start and ten from the setters; the start in between read the record
  // back without adding one.
  EXPECT_EQ(onDisk["version"], 11);  // every save still counts
}

TEST_F(RecordFileTest, AMalformedPackageStopsTheStartNamingSectionRowColumnAndCell) {
  // The seventh column counted from 1, with the id as the first, is coin, and it holds a text. The
  // message has to lead to exactly this cell.
  sections["Profile"] = "1\t0\t0\tPlayer\t0\t0\tlots\t0\t0\t100\t0\n";
  // Writing the package is kept outside the try block, so a failure to write is not mistaken for
  // the expected error of Init.
  WritePackage();
  GameData g;
  try {
    g.Init();
    FAIL() << "a malformed package was read";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "table package section 12 (Profile), row 1, column 7 (coin): expected integer, found \"lots\"");
  }

  // A Profile table without rows is refused too. Init is called again on the registry whose first
  // start failed, which has to be possible.
  sections["Profile"] = "";
  WritePackage();
  EXPECT_THROW(g.Init(), std::runtime_error);

  // Goes straight to the package path, past the joining and encrypting in WritePackage, so Init
  // meets a file of another making.
  platform::Files::WriteAtomic(assetsDir / TablePackage::kResourcePath, "bm90IGEgcGFja2FnZQ==");
  EXPECT_THROW(g.Init(), std::runtime_error);
}

TEST_F(RecordFileTest, StorageSnapshotRoundTrip) {
  GameData& g = Start();
  // Both kinds of quote and the backslash are there because the snapshot carries the lists as
  // quoted texts within a text, where each of them needs escaping.
  g.personalInformationDataList[0].SetText("Ann O'Neil \"the\" \\ best");
  g.profileList[0].SetCoin(77);
  std::string snapshot = g.ReadStorageJson();

  // The values are overwritten first, so the ones found after the restore can only come from the
  // snapshot.
  g.personalInformationDataList[0].SetText("someone else");
  g.profileList[0].SetCoin(1);
  g.WriteStorageJson(snapshot);
  EXPECT_EQ(g.personalInformationDataList[0].Text(), "Ann O'Neil \"the\" \\ best");
  EXPECT_EQ(g.profileList[0].Coin(), 77);

  // A snapshot with just two lists is refused by an exception, as is a text that is no array.
  EXPECT_THROW(g.WriteStorageJson("['[]','[]']"), std::invalid_argument);
  EXPECT_THROW(g.WriteStorageJson("not an array"), std::invalid_argument);
}

// A player's record with one value its field refuses keeps the rest of the player's progress:
// only that field takes the package value. The file as found is set aside, the repaired one
// written, and the next start finds nothing to repair.
TEST_F(RecordFileTest, ADamagedRecordFileIsSetAsideAndOnlyItsRefusedFieldsTakeThePackageValues) {
  // The other fields differ from the package values, such as 7 balls against 100 and user 42
  // against 0, so a kept field can be told from a reset one.
  auto record = [](const std::string& coin, const std::string& dollar) {
    return R"({"userId":"42","facebookId":"0","facebookName":"Ann","avatar":"0","version":9,"coin":)" + coin +
           R"(,"dollar":)" + dollar + R"(,"adsCount":3,"dragBallCount":7,"amazonCard":2})";
  };
  // The brackets are balanced, so only their depth of 100000 is unusual. The start has to come
  // through such a file and treat the record as unusable.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  struct Case {
    std::string text;
    const char* refused;  // the field named in the log; null when nothing of the file is usable
    int coin;
    float dollar;
  };
  // Where one field is refused, the other number of the pair is good and must survive: a dollar of
  // 5.5 beside a bad coin, a coin of 1234 beside a bad dollar.
  const Case cases[] = {
      {record("\"100\"", "5.5"), "coin", 0, 5.5f},        // a text for a number
      {record("2147483648", "5.5"), "coin", 0, 5.5f},      // beyond a 32-bit integer: would load negative
      {record("1e40", "5.5"), "coin", 0, 5.5f},            // no integer at all
      {record("12.5", "5.5"), "coin", 0, 5.5f},
      {record("1234", "3.5e38"), "dollar", 1234, 0.0f},    // beyond a float
      {record("1234", "null"), "dollar", 1234, 0.0f},
      {record("1234", "1e10"), "dollar", 1234, 0.0f},      // beyond any dollar balance
      {record("1234", "1e400"), nullptr, 0, 0.0f},         // beyond a double: not JSON
      {R"({"coin":)" + deep + "}", nullptr, 0, 0.0f},
      {"[1,2]", nullptr, 0, 0.0f},
  };
  Start();
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 60));
    platform::Files::WriteAtomic(RecordFile("Profile_1"), c.text);
    testing_support::LogCapture log;
    GameData& g = Start();
    const Profile& p = g.profileList[0];
    // The first two copies stay; past them the newest takes the third name.
    ++n;
    // The first case gives Profile_1.damaged, the second Profile_1.damaged.2, and the third to the
    // tenth all give Profile_1.damaged.3, each replacing the copy before it.
    std::string aside = "Profile_1.damaged" + (n > 1 ? "." + std::to_string(std::min(n, 3)) : std::string());
    // The copy keeps the exact text that was found, not a parsed and rewritten form of it.
    EXPECT_EQ(platform::Files::ReadText(RecordFile(aside)), c.text);
    EXPECT_TRUE(log.Contains("Profile_1 is damaged"));
    EXPECT_TRUE(log.Contains("kept as " + RecordFile(aside).string()));
    EXPECT_TRUE(g.PlayerRecordRepaired());
    EXPECT_EQ(p.Coin(), c.coin);
    EXPECT_FLOAT_EQ(p.Dollar(), c.dollar);
    if (c.refused) {
      EXPECT_TRUE(log.Contains(std::string(c.refused) + ": "));
      EXPECT_EQ(p.UserId(), "42");
      EXPECT_EQ(p.FacebookName(), "Ann");
      EXPECT_EQ(p.AdsCount(), 3);
      EXPECT_EQ(p.DragBallCount(), 7);
      EXPECT_EQ(p.AmazonCard(), 2);
    } else {
      // With nothing usable in the file the whole record comes from the package, the user id
      // included.
      EXPECT_EQ(p.DragBallCount(), 100);
      EXPECT_EQ(p.UserId(), "0");
    }
    // Kept for comparison after the next start. Another repair or save would change the text, if
    // only through the version.
    const std::string repaired = *platform::Files::ReadText(RecordFile("Profile_1"));
    // A second capture is needed because the first already holds this case's damage line.
    testing_support::LogCapture again;
    // Start destroys the previous registry, so g and p are dangling from here on.
    GameData& next = Start();
    EXPECT_FALSE(next.PlayerRecordRepaired());
    EXPECT_FALSE(again.Contains("is damaged"));
    EXPECT_EQ(next.profileList[0].Coin(), c.coin);
    EXPECT_EQ(*platform::Files::ReadText(RecordFile("Profile_1")), repaired);
  }
  EXPECT_EQ(platform::Files::ReadText(RecordFile("Profile_1.damaged")), cases[0].text);
  EXPECT_EQ(platform::Files::ReadText(RecordFile("Profile_1.damaged.2")), cases[1].text);
  EXPECT_FALSE(fs::exists(RecordFile("Profile_1.damaged.4")));
}

TEST_F(RecordFileTest, AnEmptyOrMissingRecordFileIsMadeAgainFromThePackageWithoutCallingItDamaged) {
  // What a power cut leaves of files whose data had not reached the disk: the package's own
  // values and the player's record alike.
  Start();
  // All files have to be on disk first, or a save still queued could replace the emptied file or
  // bring back the removed one.
  platform::Files::Sync();
  for (const char* file : {"Profile_1", "SlotData_0", "FruitData_apple"}) {
    for (bool missing : {false, true}) {
      SCOPED_TRACE(std::string(file) + (missing ? " missing" : " empty"));
      if (missing)
        fs::remove(RecordFile(file));
      else
        std::ofstream(RecordFile(file), std::ios::trunc).flush();
      testing_support::LogCapture log;
      GameData& g = Start();
      platform::Files::Sync();
      EXPECT_FALSE(log.Contains("is damaged"));
      // The log line is expected for the empty file and must be absent for the missing one, which
      // is created silently.
      EXPECT_EQ(log.Contains(std::string(file) + " is empty"), !missing);
      EXPECT_FALSE(fs::exists(RecordFile(std::string(file) + ".damaged")));
      // Read from the disk after Sync, so this shows that the record was really written again and
      // not just kept in memory.
      EXPECT_FALSE(ReadRecord(RecordFile(file)).empty());
      EXPECT_EQ(g.profileList[0].DragBallCount(), 100);
    }
  }
}

// Tables of configuration repair the same way: the damaged member goes, the others stay.
TEST_F(RecordFileTest, ADamagedConfigurationRecordKeepsItsGoodFields) {
  Start();
  platform::Files::WriteAtomic(RecordFile("SlotData_0"),
                               R"({"startChanceCoin":"many","endChanceCoin":7,"startChanceDollar":8,"endChanceDollar":9})");
  GameData& g = Start();
  // Only the refused member takes the package's 40; the 7 and the 9 from the damaged file stay.
  EXPECT_EQ(g.slotDataList[0].StartChanceCoin(), 40);
  EXPECT_EQ(g.slotDataList[0].EndChanceCoin(), 7);
  EXPECT_EQ(g.slotDataList[0].EndChanceDollar(), 9);
  EXPECT_FALSE(g.PlayerRecordRepaired()) << "not the player's own record";
}

// JSON has no form for infinity or NaN, and the JSON library writes null for them. A float field
// refuses null when it is read, so such a value would make the record count as damaged at the next
// start.
TEST_F(RecordFileTest, NonFiniteFloatsAreWrittenAsNumbersThatReadBack) {
  GameData& g = Start();
  const float values[] = {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN()};
  for (float value : values) {
    g.wheelDataList[1].SetShowChance(value);
    auto file = platform::Files::ReadText(g.wheelDataList[1].JsonFilePath());
    ASSERT_TRUE(file);
    EXPECT_EQ(file->find("null"), std::string::npos) << *file;
    // Not finding null is not enough; the text must also convert back to a record without an
    // exception.
    EXPECT_NO_THROW(JsonUtil::FromJson<WheelData>(*file)) << *file;
  }
  // The same rule taken through a whole start, for the player's own record: it must load as
  // undamaged and with a finite balance.
  g.profileList[0].SetDollar(std::numeric_limits<float>::infinity());
  testing_support::LogCapture log;
  GameData& again = Start();
  EXPECT_FALSE(log.Contains("is damaged"));
  EXPECT_TRUE(std::isfinite(again.profileList[0].Dollar()));
}

// An id becomes part of a record's file name, so a path separator or ".." in it is refused while
// the package is read. The weights are ordinary integers that exceed the bounds of their columns.
TEST_F(RecordFileTest, PackageIdsThatLeaveTheDataFolderAndWeightsBeyondBoundsStopTheStart) {
  struct Case {
    const char* table;
    std::string section;
    std::string message;
  };
  const Case cases[] = {
      {"WheelData", "../../x\tLucky\t2\t0\t5\t0\tdetail\n",
       "section 15 (WheelData), row 1, column 1 (id): expected an id usable in a file name, it holds a path separator"},
      {"WheelData", "..\tLucky\t2\t0\t5\t0\tdetail\n", "column 1 (id): expected an id usable in a file name, it holds \"..\""},
      {"WheelData", "0\tLucky\t2\t0\t2000000\t0\tdetail\n", "row 1, column 5 (chance): expected a value within bounds"},
      {"SlotData", "0\tx1\t1\t40\t50\t40\t-2000000\t40\n", "row 1, column 7 (endChanceDollar): expected a value within bounds"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    // The sections are built afresh for each case, since a bad one left from the case before could
    // stop Init first and give the wrong message.
    sections = {};
    for (const char* table : TablePackage::kTableNames) sections[table] = SourceSection(table);
    sections[c.table] = c.section;
    WritePackage();
    GameData g;
    try {
      g.Init();
      // Unlike FAIL, this does not return from the test, so the remaining cases still run.
      ADD_FAILURE() << "the package was read";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(dataDir / "x"));
  }
}

TEST_F(RecordFileTest, ProgressEarnedWhileTheDiskRefusesWritesIsSavedWhenItAllowsAgain) {
  GameData& g = Start();
  platform::Files::Sync();  // every file of the first start on disk
  int toasts = 0;
  platform::Files::SetWriteFailureHandler([&] { ++toasts; });
  const fs::path blocker = RecordFile("Profile_1.tmp");  // a folder where the temporary file goes
  // A folder cannot be opened as a file, so each attempt to write the temporary file fails and the
  // existing Profile_1 is never replaced.
  fs::create_directories(blocker);
  for (int coin = 1; coin <= 500; ++coin) {
    // Every save gets a frame of its own, which gives the failure plenty of chances to be reported
    // again.
    g.profileList[0].SetCoin(coin);
    Step();
  }
  EXPECT_EQ(ReadRecord(RecordFile("Profile_1"))["coin"], 0);  // the old file stays as it was
  // The handler is called once for the whole run of failures, not once for each of the 500 saves.
  EXPECT_EQ(toasts, 1);
  fs::remove(blocker);
  // No setter runs after the folder is gone, so the queued record has to be retried on its own
  // within these 61 seconds.
  StepSeconds(61);
  EXPECT_EQ(platform::Files::PendingCount(), 0u);
  // The retry writes the newest text, so the 500 arrives and none of the earlier values needs a
  // write.
  EXPECT_EQ(ReadRecord(RecordFile("Profile_1"))["coin"], 500);
  EXPECT_EQ(Start().profileList[0].Coin(), 500);
}

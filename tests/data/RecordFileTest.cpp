// Starts of the data layer against a data folder: record files created with the package values,
// read back, damaged from outside, and a malformed package.
#include <gtest/gtest.h>

#include "data/DataFixture.h"
#include "data/DataManagers.h"
#include "platform/engine/Files.h"

using testing_support::DataFixture;
namespace fs = std::filesystem;

namespace {

nlohmann::ordered_json ReadRecord(const fs::path& file) {
  auto text = platform::Files::ReadText(file);
  return text ? nlohmann::ordered_json::parse(*text) : nlohmann::ordered_json();
}

}  // namespace

class RecordFileTest : public DataFixture {};

TEST_F(RecordFileTest, FirstStartWritesOneFilePerRowWithThePackageValues) {
  GameData& g = Start();
  size_t rows = g.claimTimerDataList.size() + g.fruitDataList.size() + g.giftOnShopDataList.size() +
                g.globalConfigDataList.size() + g.lotteryDataList.size() + g.notificationDataList.size() +
                g.personalInformationDataList.size() + g.profileList.size() + g.releaseDataList.size() +
                g.slotDataList.size() + g.wheelDataList.size();
  size_t files = std::distance(fs::directory_iterator(dataDir / "json"), fs::directory_iterator());
  EXPECT_EQ(files, rows);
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

  EXPECT_EQ(g.profileDictionary.at(1), &g.profileList[0]);
  EXPECT_EQ(g.wheelDataDictionary.at("7"), &g.wheelDataList[7]);
  EXPECT_EQ(&GameData::Instance(), &g);
}

TEST_F(RecordFileTest, LaterStartsReadStoredFieldsAndTakeConstantsFromThePackage) {
  Start().profileList[0].SetCoin(1234);
  EXPECT_EQ(data->profileList[0].Version(), 2);

  // A new package changes a constant and a stored column of the wheel and the profile's coins.
  sections["WheelData"] = DataFixture::SourceSection("WheelData");
  const std::string from = "Lucky 777\t0\t0.05\t5";
  sections["WheelData"].replace(sections["WheelData"].find(from), from.size(), "Big 777\t0\t0.05\t99");
  GameData& g = Start();
  EXPECT_EQ(g.profileList[0].Coin(), 1234);
  EXPECT_EQ(g.profileList[0].Version(), 2);  // read back without saving
  EXPECT_EQ(g.wheelDataList[0].name, "Big 777");
  EXPECT_EQ(g.wheelDataList[0].Chance(), 5);
}

TEST_F(RecordFileTest, DamagedAndDeletedFilesFallBackToThePackage) {
  Start();
  platform::Files::WriteAtomic(RecordFile("Profile_1"), "this is not JSON");
  platform::Files::WriteAtomic(RecordFile("SlotData_0"), R"({"startChanceCoin":"many"})");
  fs::remove(RecordFile("FruitData_apple"));
  // Unknown members are ignored and dropped at the next save; missing members take defaults.
  platform::Files::WriteAtomic(RecordFile("LotteryData_0"), R"({"count":7,"legacy":true})");
  platform::Files::WriteAtomic(RecordFile("ReleaseData_0"), R"({"coinMax":50})");

  testing_support::LogCapture log;
  GameData& g = Start();
  EXPECT_EQ(g.profileList[0].DragBallCount(), 100);
  EXPECT_EQ(g.profileList[0].Version(), 1);
  EXPECT_TRUE(log.Contains("Profile_1 is damaged"));
  EXPECT_EQ(g.slotDataList[0].StartChanceCoin(), 40);
  EXPECT_EQ(ReadRecord(RecordFile("FruitData_apple")), nlohmann::ordered_json::parse(R"({"count":0,"isHave":0})"));

  EXPECT_EQ(g.lotteryDataList[0].Count(), 7);
  g.lotteryDataList[0].SetCount(8);
  EXPECT_EQ(platform::Files::ReadText(RecordFile("LotteryData_0")), R"({"count":8})");
  EXPECT_EQ(g.releaseDataList[0].CoinMax(), 50);
  EXPECT_EQ(g.releaseDataList[0].DollarMax(), 0.0f);
  EXPECT_EQ(g.releaseDataList[0].Chance7(), 0);
}

TEST_F(RecordFileTest, AssigningTheSameValueStillRewritesTheFile) {
  GameData& g = Start();
  fs::remove(RecordFile("FruitData_fig"));
  g.fruitDataDictionary.at("fig")->SetCount(0);
  EXPECT_TRUE(fs::exists(RecordFile("FruitData_fig")));
}

TEST_F(RecordFileTest, AMalformedPackageStopsTheStartNamingSectionRowColumnAndCell) {
  sections["Profile"] = "1\t0\t0\tPlayer\t0\t0\tlots\t0\t0\t100\t0\n";
  WritePackage();
  GameData g;
  try {
    g.Init();
    FAIL() << "a malformed package was read";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "table package section 12 (Profile), row 1, column 7 (coin): expected integer, found \"lots\"");
  }

  sections["Profile"] = "";
  WritePackage();
  EXPECT_THROW(g.Init(), std::runtime_error);

  platform::Files::WriteAtomic(assetsDir / TablePackage::kResourcePath, "bm90IGEgcGFja2FnZQ==");
  EXPECT_THROW(g.Init(), std::runtime_error);
}

TEST_F(RecordFileTest, StorageSnapshotRoundTrip) {
  GameData& g = Start();
  g.personalInformationDataList[0].SetText("Ann O'Neil \"the\" \\ best");
  g.profileList[0].SetCoin(77);
  std::string snapshot = g.ReadStorageJson();

  g.personalInformationDataList[0].SetText("someone else");
  g.profileList[0].SetCoin(1);
  g.WriteStorageJson(snapshot);
  EXPECT_EQ(g.personalInformationDataList[0].Text(), "Ann O'Neil \"the\" \\ best");
  EXPECT_EQ(g.profileList[0].Coin(), 77);

  EXPECT_THROW(g.WriteStorageJson("['[]','[]']"), std::invalid_argument);
  EXPECT_THROW(g.WriteStorageJson("not an array"), std::invalid_argument);
}

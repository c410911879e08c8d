#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/Files.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Settings.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class StorageTest : public testing_support::EngineFixture {};

TEST_F(StorageTest, PreferencesSurviveARestartWithTheirTypes) {
  auto file = dataDir / "prefs.json";
  Prefs::Open(file);
  Prefs::SetInt("boot_up_times", 3);
  Prefs::SetFloat("volume", 0.5f);
  Prefs::SetString("name", "玩家");
  Prefs::SetInt("gone", 1);
  Prefs::DeleteKey("gone");
  ASSERT_TRUE(Prefs::Save());
  Prefs::Open(file);
  EXPECT_EQ(Prefs::GetInt("boot_up_times"), 3);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("volume"), 0.5f);
  EXPECT_EQ(Prefs::GetString("name"), "玩家");
  EXPECT_FALSE(Prefs::HasKey("gone"));
  // A key read as another type gives the fallback.
  EXPECT_EQ(Prefs::GetInt("name", 7), 7);
  EXPECT_FALSE(std::filesystem::exists(dataDir / "prefs.json.tmp"));
  // Opened again through its own path.
  Prefs::Open(Prefs::File());
  EXPECT_EQ(Prefs::File(), file);
  EXPECT_EQ(Prefs::GetInt("boot_up_times"), 3);
}

TEST_F(StorageTest, DamagedPreferencesStartEmptyAndAreKeptAside) {
  auto file = dataDir / "prefs.json";
  for (const char* damaged : {"{\"boot_up_times\": ", "[1, 2]", "{\"k\": 5}"}) {
    std::ofstream(file) << damaged;
    testing_support::LogCapture log;
    Prefs::Open(file);
    EXPECT_FALSE(Prefs::HasKey("boot_up_times"));
    EXPECT_TRUE(log.Contains("prefs.json is damaged")) << damaged;
    EXPECT_EQ(*Files::ReadText(dataDir / "prefs.json.damaged"), damaged);
    Prefs::SetInt("boot_up_times", 1);
    EXPECT_TRUE(Prefs::Save());
  }
}

TEST_F(StorageTest, AtomicWriteReplacesAndFailureKeepsTheOldFile) {
  auto file = dataDir / "json" / "Record_1";
  ASSERT_TRUE(Files::WriteAtomic(file, "first"));
  ASSERT_TRUE(Files::WriteAtomic(file, "second"));
  EXPECT_EQ(*Files::ReadText(file), "second");
  // A folder where the temporary file should go makes the write fail.
  std::filesystem::create_directories(dataDir / "json" / "Record_1.tmp");
  testing_support::LogCapture log;
  EXPECT_FALSE(Files::WriteAtomic(file, "third"));
  EXPECT_EQ(*Files::ReadText(file), "second");
  EXPECT_TRUE(log.Contains("Record_1.tmp"));
}

TEST_F(StorageTest, SettingsOverrideKeyByKeyAndReportBadFiles) {
  auto shipped = dataDir / "shipped.json";
  auto over = dataDir / "override.json";
  std::ofstream(shipped) << R"({"timeUrl": "https://a/times.php", "version": "1.0.0"})";
  std::ofstream(over) << R"({"timeUrl": "http://127.0.0.1:9/times.php"})";
  Settings settings = Settings::Instance();
  ASSERT_TRUE(settings.Load(shipped, over));
  EXPECT_EQ(settings.GetString("timeUrl"), "http://127.0.0.1:9/times.php");
  EXPECT_EQ(settings.GetString("version"), "1.0.0");
  std::ofstream(over, std::ios::trunc) << "[\"not an object\"]";
  testing_support::LogCapture log;
  EXPECT_FALSE(settings.Load(shipped, over));
  EXPECT_TRUE(log.Contains("override.json is not a JSON object"));
  EXPECT_EQ(settings.GetString("timeUrl"), "https://a/times.php");
}

}  // namespace

/*
 * Checks how KwLocalization picks a language and looks up a text: the device language selects a
 * table, a missing font or a bad table leads to English, and a key found nowhere is shown with a
 * [NoDefine] prefix. The class keeps its state in statics, so the fixture resets it before and
 * after each test. Tables are read through platform::Resources, which searches the scratch folder
 * first, so a test can replace one language and keep the others. Two small suites at the end cover
 * the written form of a table and the reading of locale names.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "core/KwLocalization.h"
#include "core/KwLocalizationData.h"
#include "core/LanguageType.h"
#include "platform/engine/Resources.h"
#include "support/ScratchAssets.h"
#include "support/EngineFixture.h"

using namespace QvGame;
using testing_support::LogCapture;

namespace {

class LocalizationTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    KwLocalization::Reset();
    // With no hook set, the real font lookup through fontconfig is used. A hook from a test must
    // not stay behind, since it may refer to that test's locals.
    KwLocalization::osFontAvailable = nullptr;
  }
  void TearDown() override {
    KwLocalization::Reset();
    KwLocalization::osFontAvailable = nullptr;
    // Environment variables belong to the whole process, so a locale set by one test would
    // otherwise choose the language in the next.
    unsetenv("LANGUAGE");
    unsetenv("LC_ALL");
    EngineFixture::TearDown();
  }
  // Tables written here are found before the shipped ones.
  void Write(const std::string& language, const std::string& json) { assets.Write("KwLocalization/" + language, json); }
  testing_support::ScratchAssets assets;
};

TEST_F(LocalizationTest, ShippedTablesFollowTheDeviceLanguage) {
  struct Case {
    SystemLanguage language;
    LanguageType type;
    const char* exitQuestion;
  };
  // Japanese stands for a language with no type of its own and gets English. Both written forms of
  // Chinese share one table.
  const Case cases[] = {
      {SystemLanguage::English, LanguageType::EN, "Are you sure you want to leave the game?"},
      {SystemLanguage::Japanese, LanguageType::EN, "Are you sure you want to leave the game?"},
      {SystemLanguage::ChineseSimplified, LanguageType::CN, "确定要退出游戏吗？"},
      {SystemLanguage::ChineseTraditional, LanguageType::CN, "确定要退出游戏吗？"},
      {SystemLanguage::German, LanguageType::GE, "Möchtest du das Spiel wirklich verlassen?"},
      {SystemLanguage::Thai, LanguageType::TA, "คุณแน่ใจหรือไม่ว่าต้องการออกจากเกม?"},
  };
  // One known family is enough for Chinese to be accepted, and the answer does not depend on the
  // fonts installed on the machine.
  KwLocalization::osFontAvailable = [](const std::string& family) { return family == "Droid Sans Fallback"; };
  for (const Case& c : cases) {
    // There is no Reset between the rows, so each call must fully replace the language set before
    // it.
    KwLocalization::ManualSetLanguage(c.language);
    EXPECT_EQ(KwLocalization::LanguageType(), c.type) << static_cast<int>(c.language);
    EXPECT_EQ(KwLocalization::GetText("1000"), c.exitQuestion) << static_cast<int>(c.language);
  }
}

TEST_F(LocalizationTest, MissingKeysFallBackToEnglishThenShowTheKey) {
  // This table takes the place of the shipped one and is not merged with it: 1001 is left out here
  // and comes back in English, not in Chinese.
  Write("CN", R"({"LanguageType": "CN", "1000": "要走了吗？"})");
  // The font hook is null here, so the Chinese table is used only if fontconfig finds one of the
  // default fonts.
  KwLocalization::ManualSetLanguage(SystemLanguage::Chinese);
  EXPECT_EQ(KwLocalization::GetText("1000"), "要走了吗？");
  EXPECT_EQ(KwLocalization::GetText("1001"), "Leave");
  EXPECT_EQ(KwLocalization::GetText("LanguageType"), "CN");
  EXPECT_EQ(KwLocalization::GetText("no-such-key"), "[NoDefine]no-such-key");
}

TEST_F(LocalizationTest, WithoutAnyOfTheFontsEnglishIsUsed) {
  std::vector<std::string> asked;
  KwLocalization::osFontAvailable = [&](const std::string& family) {
    asked.push_back(family);
    return false;
  };
  KwLocalization::ManualSetLanguage(SystemLanguage::Chinese);
  EXPECT_EQ(KwLocalization::LanguageType(), LanguageType::EN);
  EXPECT_EQ(KwLocalization::GetText("1000"), "Are you sure you want to leave the game?");
  // Every font of the list is tried, in order.
  ASSERT_GE(asked.size(), KwLocalization::defaultFontNames.size());
  // The list may be gone through more than once, so only the first round is compared. The size
  // check above makes sure that this resize only shortens.
  asked.resize(KwLocalization::defaultFontNames.size());
  EXPECT_EQ(asked, KwLocalization::defaultFontNames);
}

TEST_F(LocalizationTest, FontconfigFindsTheInstalledFallbackFont) {
  // fonts-droid-fallback is one of the project's packages.
  KwLocalization::ManualSetLanguage(SystemLanguage::Chinese);
  EXPECT_EQ(KwLocalization::LanguageType(), LanguageType::CN);
}

TEST_F(LocalizationTest, GetTextBeforeInitLoadsTheDeviceLanguage) {
  // Both variables are set, so that the language does not depend on the locale of the machine
  // running the test.
  setenv("LANGUAGE", "", 1);
  setenv("LC_ALL", "fr_FR.UTF-8", 1);
  // SetUp has reset the class and no language was chosen, so this lookup itself has to read the
  // locale and load the French table.
  EXPECT_EQ(KwLocalization::GetText("1002"), "Annuler");
  EXPECT_EQ(KwLocalization::LanguageType(), LanguageType::FR);
}

TEST_F(LocalizationTest, MalformedTableIsSkippedForEnglish) {
  Write("RU", R"({"LanguageType": "RU", "1000": 12})");
  // The capture must start before the language is set, because that is when the table is read and
  // the problem logged.
  LogCapture log;
  KwLocalization::ManualSetLanguage(SystemLanguage::Russian);
  EXPECT_EQ(KwLocalization::GetText("1000"), "Are you sure you want to leave the game?");
  EXPECT_TRUE(log.Contains("KwLocalization/RU: \"1000\" is number, not a text"));
}

// The 200 arrays stand inside the table's own object, which makes 201 levels against the 128 named
// in the message. The text is otherwise well-formed JSON, so depth alone is the reason for the
// refusal.
TEST_F(LocalizationTest, TableNestedTooDeepIsSkippedForEnglish) {
  // A table is read whole before its texts are checked; deep nesting is refused before any walk.
  Write("RU", R"({"LanguageType": "RU", "1000": )" + std::string(200, '[') + std::string(200, ']') + "}");
  LogCapture log;
  KwLocalization::ManualSetLanguage(SystemLanguage::Russian);
  EXPECT_EQ(KwLocalization::GetText("1000"), "Are you sure you want to leave the game?");
  EXPECT_TRUE(log.Contains("language table KwLocalization/RU is not valid JSON (nested deeper than 128 levels)"));
}

TEST_F(LocalizationTest, NoTableAtAllLogsAndShowsKeys) {
  // Leaves the empty scratch folder as the only place to search, so the English fallback is
  // missing too.
  platform::Resources::SetSearchPaths({assets.dir()});
  LogCapture log;
  KwLocalization::ManualSetLanguage(SystemLanguage::English);
  EXPECT_TRUE(log.Contains("未检测到语言配置文件"));
  EXPECT_EQ(KwLocalization::GetText("1000"), "[NoDefine]1000");
}

TEST_F(LocalizationTest, EveryShippedTableHasTheEnglishKeysAsTexts) {
  auto english = platform::Resources::LoadJson("KwLocalization/EN");
  ASSERT_TRUE(english);
  for (auto& file : platform::Resources::List("KwLocalization", ".json")) {
    auto table = platform::Resources::LoadJson(file);
    ASSERT_TRUE(table && table->is_object()) << file;
    // The listed paths carry no extension, so what follows the last slash is the language name:
    // KwLocalization/EN gives EN.
    std::string name = file.substr(file.rfind('/') + 1);
    EXPECT_TRUE(LanguageTypeFromName(name)) << file << " is not named after a language";
    EXPECT_EQ((*table)["LanguageType"], name) << file;
    for (auto& [key, text] : english->items()) {
      ASSERT_TRUE(table->contains(key)) << file << " lacks " << key;
      EXPECT_TRUE((*table)[key].is_string() && !(*table)[key].get<std::string>().empty()) << file << " " << key;
    }
    // Every English key was found above, so an equal size proves that there are no extra ones.
    EXPECT_EQ(table->size(), english->size()) << file << " has keys English lacks";
  }
}

// The test above only sees tables that exist; this one notices a missing table. The bound is
// written out, so a language numbered 10 or higher is not checked until it is raised.
TEST_F(LocalizationTest, EveryLanguageShipsItsTable) {
  for (int i = 0; i < 10; ++i) {
    std::string name(LanguageTypeName(static_cast<LanguageType>(i)));
    EXPECT_TRUE(platform::Resources::LoadJson("KwLocalization/" + name)) << name;
  }
}

TEST(KwLocalizationDataTest, WrittenFormReadsBackWithQuotesAndLineBreaks) {
  KwLocalizationData data;
  data.LanguageType = "EN";
  data.LanguageData = {{"1000", "Say \"hi\"\r\nthen go"}, {"2000", "plain"}};
  std::string text = data.ToString();
  // With position 0, rfind can only match at the very start, so LanguageType must be written
  // first.
  EXPECT_EQ(text.rfind("{\"LanguageType\":\"EN\",", 0), 0u) << text;
  // The line break inside the text must be written as an escape, which keeps the table on one
  // line.
  EXPECT_EQ(text.find('\n'), std::string::npos);
  KwLocalizationData back;
  std::vector<std::string> problems;
  back.FromJsonData(nlohmann::json::parse(text), problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(back.LanguageType, "EN");
  EXPECT_EQ(back.LanguageData.at("1000"), "Say \"hi\"\r\nthen go");
  // Two texts went in and three entries come back, because LanguageType is also kept as an entry.
  // That is why GetText can answer for it.
  EXPECT_EQ(back.LanguageData.size(), 3u);
}

TEST(SystemLanguageTest, LocaleNames) {
  // For Chinese the territory decides: zh_CN is simplified, zh_TW traditional, and a bare zh stays
  // plain Chinese. For the others the language part is enough, and an encoding or an @ modifier is
  // ignored.
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified}, {"zh_TW", SystemLanguage::ChineseTraditional},
      {"zh", SystemLanguage::Chinese},                    {"pt_BR.UTF-8", SystemLanguage::Portuguese},
      {"tr_TR", SystemLanguage::Turkish},                 {"de_DE@euro", SystemLanguage::German},
      {"C.UTF-8", SystemLanguage::English},               {"ja_JP", SystemLanguage::Japanese},
      {"xx_YY", SystemLanguage::Unknown},                 {"", SystemLanguage::Unknown},
  };
  for (auto& [locale, language] : cases) EXPECT_EQ(SystemLanguageFromLocale(locale), language) << locale;
}

}  // namespace

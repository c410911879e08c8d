/*
 * Tests how SpriteCollectionConfig turns lists read from JSON into lookups by collection name and
 * then by sprite name, which is the last part of the sprite's path. Read fills the config and then
 * calls Init, which must come second because it builds the lookups from those fields. An unknown
 * collection gives null and a log line.
 */
#include <gtest/gtest.h>

#include "core/SpriteCollectionConfig.h"
#include "platform/engine/JsonFields.h"
#include "support/EngineFixture.h"

using QvGame::SpriteCollectionConfig;

namespace {

class SpriteCollectionTest : public testing_support::EngineFixture {
 protected:
  SpriteCollectionConfig Read(const nlohmann::json& json) {
    SpriteCollectionConfig config;
    auto errors = platform::ReadJsonFields(json, config, "test");
    EXPECT_TRUE(errors.empty());
    config.Init();
    return config;
  }
};

TEST_F(SpriteCollectionTest, LooksUpCollectionsAndSpritesByName) {
  SpriteCollectionConfig config = Read({{"uiSpriteCollectionList",
                                         {{{"listName", "buttons"}, {"spriteList", {"Sprites/UI/btn_green", "Sprites/UI/btn_red"}}},
                                          {{"listName", "bars"}, {"spriteList", {"Sprites/UI/bar_fill"}}}}}});
  auto* buttons = config.GetSpriteDictionary("buttons");
  ASSERT_NE(buttons, nullptr);
  // The same pointer comes back, so a repeated lookup gives the stored dictionary and does not
  // build another.
  EXPECT_EQ(buttons, config.GetSpriteDictionary("buttons"));
  ASSERT_TRUE(buttons->contains("btn_red"));
  EXPECT_EQ(buttons->at("btn_red")->path(), "Sprites/UI/btn_red");
  ASSERT_NE(config.GetSpriteList("bars"), nullptr);
  EXPECT_EQ(config.GetSpriteList("bars")->size(), 1u);

  testing_support::LogCapture log;
  EXPECT_EQ(config.GetSpriteList("icons"), nullptr);
  EXPECT_TRUE(log.Contains("不包含指定名字的ui sprite 字典：icons"));
}

TEST_F(SpriteCollectionTest, NamesUsedTwiceStopTheMapAndAreLogged) {
  // The capture starts before Read, because the repeated names are logged while the config is set
  // up in there.
  testing_support::LogCapture log;
  SpriteCollectionConfig config = Read({{"uiSpriteCollectionList",
                                         {{{"listName", "a"}, {"spriteList", {"Sprites/UI/btn_green", "Sprites/UI/btn_green", "Sprites/UI/btn_red"}}},
                                          {{"listName", "a"}, {"spriteList", nlohmann::json::array()}},
                                          {{"listName", "b"}, {"spriteList", nlohmann::json::array()}}}}});
  EXPECT_TRUE(log.Contains("sprite collection \"a\": the name \"btn_green\" is used twice"));
  EXPECT_TRUE(log.Contains("sprite collections: the name \"a\" is used twice"));
  // The second "btn_green" ends the first dictionary, so "btn_red" is left out and the size is 1.
  // The second "a" ends the outer map in the same way, so "b" is not found although its own name
  // is unique.
  EXPECT_EQ(config.GetSpriteDictionary("a")->size(), 1u);
  EXPECT_EQ(config.GetSpriteDictionary("b"), nullptr);
}

}  // namespace

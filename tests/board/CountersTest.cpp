/*
 * Checks how the on-screen counters for coins, dollars and cards turn a player's balances into
 * text. The fixture puts one player record in the shared game data, and a test changes a balance
 * there and reads the counter's label. Coin gains are watched frame by frame because they roll up,
 * while the other changes are expected at once, with no frame stepped in between.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/CardDisPlay.h"
#include "board/CoinDisPlay.h"
#include "board/DollarsDisPlay.h"
#include "core/ContextManager.h"
#include "core/UIManager.h"
#include "core/contexts/RateViewContext.h"
#include "data/GameData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"
#include "services/RateManager.h"
#include "support/EngineFixture.h"

namespace {

using platform::GameObject;

TEST(DollarsDisPlayTest, BalanceIsRoundedToCentsInItsShortestForm) {
  struct Case {
    float dollar;
    const char* text;
  };
  // 0.125 and 0.375 are exact in binary, so they are true ties: 0.12 and 0.38 both end in an even
  // digit.
  const Case cases[] = {
      {1.2f, "1.2"},    {0.03f, "0.03"},   {0.0f, "0"},        {5.0f, "5"},     {20.5f, "20.5"},
      {0.125f, "0.12"}, {0.375f, "0.38"},  // halves to even
      {0.004f, "0"},    {-0.5f, "-0.5"},   {1234.56f, "1234.56"},
  };
  for (const Case& c : cases) EXPECT_EQ(DollarsDisPlay::FormatDollars(c.dollar), c.text) << c.dollar;
}

// A player record in the registry and counters built as the scene builds them: fields first.
class CountersTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The record has to exist before SetCoin, since profile() indexes element 0 unchecked.
    GameData::Instance().profileList.emplace_back();
    profile().SetCoin(100);
    // The rate manager is a singleton, so a fresh value keeps an earlier test from affecting
    // whether the prompt opens.
    RateManager::Instance() = RateManager();
    platform::GameObject::Create("Canvas", nullptr, true)->set_tag(QvGame::UIManager::kRootTag);
    QvGame::UIManager::Instance().Init();
  }
  void TearDown() override {
    GameData::Instance().profileList.clear();
    EngineFixture::TearDown();
  }
  static Profile& profile() { return GameData::Instance().profileList[0]; }

  template <class Counter>
  Counter* Make(platform::Ref<platform::Text> Counter::*textField, platform::Text*& text) {
    GameObject* object = GameObject::Create("counter", nullptr, true);
    // The object stays inactive until its text field is set, so the counter is first enabled with
    // a label to write to.
    object->SetActive(false);
    text = GameObject::Create("text", &object->transform(), true)->AddComponent<platform::Text>();
    auto* counter = object->AddComponent<Counter>();
    counter->*textField = text;
    object->SetActive(true);
    return counter;
  }
};

TEST_F(CountersTest, CoinCounterRollsUpInASecondAndJumpsDown) {
  platform::Text* text = nullptr;
  Make(&CoinDisPlay::coinText, text);
  EXPECT_EQ(text->text, "100");
  profile().SetCoin(105);
  std::vector<std::string> shown;
  // 70 frames at 60 a second are about 1.17 s, enough for the one-second roll. Only changes of
  // text are kept, so a skipped or repeated number would fail the comparison.
  for (int frame = 0; frame < 70; ++frame) {
    Step();
    if (shown.empty() || shown.back() != text->text) shown.push_back(text->text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"100", "101", "102", "103", "104", "105"}));
  profile().SetCoin(100);
  EXPECT_EQ(text->text, "100");
}

TEST_F(CountersTest, CoinCounterRollsWhileAViewHoldsTheBoardsTime) {
  platform::Text* text = nullptr;
  Make(&CoinDisPlay::coinText, text);
  platform::Time::timeScale = 0;  // a bonus game is open and pays coins
  profile().SetCoin(105);
  std::vector<std::string> shown;
  for (int frame = 0; frame < 70; ++frame) {
    Step();
    if (shown.empty() || shown.back() != text->text) shown.push_back(text->text);
  }
  // The time scale is global, so it is put back before the check.
  platform::Time::timeScale = 1;
  EXPECT_EQ(shown, (std::vector<std::string>{"100", "101", "102", "103", "104", "105"}));
}

TEST_F(CountersTest, CoinCounterShowsTheShortMoneyForm) {
  platform::Text* text = nullptr;
  CoinDisPlay* counter = Make(&CoinDisPlay::coinText, text);
  EXPECT_EQ(counter->FormatCoins(12345), "12,345");
  EXPECT_EQ(counter->FormatCoins(123456), "123K");
  // Thousands are cut, not rounded: 1,234,567 would otherwise give 1,235K.
  EXPECT_EQ(counter->FormatCoins(1234567), "1,234K");
  profile().SetCoin(2000000);
  StepSeconds(1.2);
  EXPECT_EQ(text->text, "2,000K");
}

TEST_F(CountersTest, ANewChangeReplacesARollOnItsWay) {
  platform::Text* text = nullptr;
  Make(&CoinDisPlay::coinText, text);
  profile().SetCoin(200);
  StepSeconds(0.5);
  profile().SetCoin(150);  // spent while the roll was on its way
  EXPECT_EQ(text->text, "150");
  // By now 1.5 s have passed since the first change, so a roll still alive would have reached 200.
  StepSeconds(1.0);
  EXPECT_EQ(text->text, "150");
}

TEST_F(CountersTest, DollarAndCardCountersFollowTheirEventsWhileEnabled) {
  platform::Text* dollars = nullptr;
  platform::Text* cards = nullptr;
  DollarsDisPlay* dollarCounter = Make(&DollarsDisPlay::dollarsText, dollars);
  CardDisPlay* cardCounter = Make(&CardDisPlay::count, cards);
  Step();  // Start
  auto& views = QvGame::ContextManager::Instance();
  profile().SetDollar(0.03f);
  profile().SetAmazonCard(7);
  EXPECT_EQ(dollars->text, "0.03");
  EXPECT_EQ(views.Count(), 0u);
  profile().SetDollar(20.5f);  // the rating prompt is asked at every dollar change
  EXPECT_EQ(dollars->text, "20.5");
  ASSERT_EQ(views.Count(), 1u);
  EXPECT_TRUE(std::dynamic_pointer_cast<QvGame::RateViewContext>(views.PeekOrNull()));
  // Emptied so that the zero count at the end proves no second prompt opened.
  views.Clear();
  EXPECT_EQ(cards->text, "7");
  dollarCounter->gameObject().SetActive(false);
  cardCounter->gameObject().SetActive(false);
  // Both counters are disabled here, so the labels must keep 20.5 and 7.
  profile().SetDollar(1.2f);
  profile().SetAmazonCard(8);
  EXPECT_EQ(dollars->text, "20.5");
  EXPECT_EQ(cards->text, "7");
  dollarCounter->gameObject().SetActive(true);  // enabling shows the balance again
  EXPECT_EQ(dollars->text, "1.2");
  EXPECT_EQ(views.Count(), 0u);
}

}  // namespace

#include <gtest/gtest.h>

#include "bonus/BonusFixture.h"
#include "bonus/FortuneCardView.h"
#include "core/contexts/FortuneCardViewContext.h"
#include "platform/engine/Time.h"
#include "services/PluginManager.h"

namespace {

class FortuneCardViewTest : public testing_support::BonusFixture {
 protected:
  void SetUp() override {
    BonusFixture::SetUp();
    StopBallRefill();
    profile().SetCoin(0);
    profile().SetDollar(0);
    profile().SetDragBallCount(10);  // few balls: the third pick pays balls
    view = Open<QvGame::FortuneCardViewContext, FortuneCardView>();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(FortuneCardView::Instance(), view);
    paid = view->givenCardDataList;
    ASSERT_EQ(paid.size(), 3u);
  }
  FortuneCard& Card(int i) { return *view->cardList.at(i); }
  // The opening: faces for 2 s, face down for 1 s, the 2 s shuffle.
  void WaitForShuffle() { StepSeconds(5.1); }
  // What the player holds of a prize's kind.
  float Held(const std::string& kind) const {
    if (kind == BonusPrize::kCoin) return static_cast<float>(profile().Coin());
    if (kind == BonusPrize::kDollar) return profile().Dollar();
    return static_cast<float>(profile().DragBallCount());
  }
  // What the player holds of each kind, summed.
  float Balance() const { return profile().Coin() + profile().Dollar() + profile().DragBallCount(); }

  FortuneCardView* view = nullptr;
  std::vector<FortuneCardData> paid;
};

TEST_F(FortuneCardViewTest, SixFacesShowTheThreePrizesAndThreeDecoysThenTurnAndShuffle) {
  EXPECT_EQ(platform::Time::timeScale, 0.0f);  // the board is frozen
  std::multiset<std::string> shown;
  for (const auto& card : view->cardList) shown.insert(card->countText->text);
  for (const auto& prize : paid)
    EXPECT_EQ(shown.count(prize.Label()), 1u);
  EXPECT_FALSE(view->closeBtn->gameObject().activeSelf());

  StepSeconds(1.0);
  TapOn(Card(0).frontTransform->parent()->transform());  // during the opening a tap does nothing
  StepSeconds(3.0);
  TapOn(Card(0).backTransform->transform());
  EXPECT_FALSE(view->firstCardClick);
  for (const auto& card : view->cardList) {
    EXPECT_TRUE(card->backTransform->gameObject().activeSelf());
    EXPECT_FALSE(card->frontTransform->gameObject().activeSelf());
  }
  StepSeconds(1.5);
  for (const auto& card : view->cardList) EXPECT_TRUE(card->backButton->interactable);
}

TEST_F(FortuneCardViewTest, TheFreePickPaysTheFirstPrizeWhicheverCardIsTapped) {
  WaitForShuffle();
  float before = Balance();
  platform::GameObject& freeHint = view->transform().Find(FortuneCardView::kFreeHint)->gameObject();
  EXPECT_TRUE(freeHint.activeSelf());
  TapOn(Card(4).backTransform->transform());
  EXPECT_FALSE(freeHint.activeSelf()) << "the free pick is taken";
  EXPECT_TRUE(view->closeBtn->gameObject().activeSelf());
  EXPECT_EQ(Card(4).cardData.count, paid[0].count);
  EXPECT_EQ(Card(4).countText->text, std::to_string(static_cast<int>(paid[0].count)));
  EXPECT_FALSE(Card(4).backButton->interactable);  // a picked card cannot be picked again
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Card(i).videoIcon->activeSelf(), i != 4) << "card " << i;
  EXPECT_EQ(profile().Coin(), static_cast<int>(paid[0].count)) << "credited as it turns face up";
  EXPECT_EQ(Balance(), before + paid[0].count);
  StepSeconds(1.7);  // the card has come to rest in the first slot at 0.7 of its size
  EXPECT_EQ(Balance(), before + paid[0].count) << "credited once";
  EXPECT_NEAR(Card(4).transform().position().x, view->slotsTransformList[0]->position().x, 1e-3);
  EXPECT_NEAR(Card(4).transform().localScale().x, 0.7f, 1e-3);
}

TEST_F(FortuneCardViewTest, TheCloseButtonEndsTheGameAndGivesTheBoardBackItsTime) {
  WaitForShuffle();
  TapOn(Card(1).backTransform->transform());
  StepSeconds(1.2);
  float afterFirst = Balance();
  TapOn(view->closeBtn->transform());
  EXPECT_EQ(QvGame::ContextManager::Instance().Count(), 0u);
  StepSeconds(0.5);
  EXPECT_EQ(FortuneCardView::Instance(), nullptr);
  EXPECT_EQ(platform::Time::timeScale, 1.0f);
  EXPECT_EQ(Balance(), afterFirst);  // the unpaid prizes are gone
}

// A value turned face up is the player's even when the game is closed before the card moves to
// its slot: the free pick, and a pick the advert paid for.
TEST_F(FortuneCardViewTest, AValueFaceUpIsKeptWhenTheGameClosesAtOnce) {
  WaitForShuffle();
  TapOn(Card(2).backTransform->transform());
  StepSeconds(3.1);
  float before = Held(paid[1].name);
  TapOn(Card(3).backTransform->transform());
  WatchAdvert();
  ASSERT_EQ(Card(3).cardData.name, paid[1].name) << "the paid value is face up";
  TapOn(view->closeBtn->transform());
  StepSeconds(1.5);
  EXPECT_EQ(FortuneCardView::Instance(), nullptr);
  EXPECT_FLOAT_EQ(Held(paid[1].name), before + paid[1].count);
}

TEST_F(FortuneCardViewTest, TheFreeValueIsKeptWhenTheGameClosesRightAfterThePick) {
  WaitForShuffle();
  TapOn(Card(5).backTransform->transform());
  TapOn(view->closeBtn->transform());
  StepSeconds(1.5);
  EXPECT_EQ(FortuneCardView::Instance(), nullptr);
  EXPECT_EQ(profile().Coin(), static_cast<int>(paid[0].count));
}

TEST_F(FortuneCardViewTest, LaterPicksPayOnlyAfterAWatchedAdvertAndTheGameThenClosesItself) {
  WaitForShuffle();
  TapOn(Card(0).backTransform->transform());
  StepSeconds(3.1);  // credited, and the click lock open again
  float afterFirst = Balance();

  TapOn(Card(1).backTransform->transform());
  ASSERT_TRUE(Ads().IsShowingAd());
  Ads().CloseShowing();  // closed early: nothing, and the card can be tapped again
  StepSeconds(3.5);
  EXPECT_EQ(Balance(), afterFirst);
  EXPECT_TRUE(Card(1).backTransform->gameObject().activeSelf());
  EXPECT_TRUE(Card(1).backButton->interactable);

  for (int pick = 1; pick <= 2; ++pick) {
    FortuneCard& card = Card(pick + 2);
    float before = Held(paid[pick].name);
    TapOn(card.backTransform->transform());
    WatchAdvert();
    StepSeconds(1.1);
    EXPECT_EQ(card.cardData.name, paid[pick].name) << "pick " << pick;
    EXPECT_EQ(card.countText->text, paid[pick].Label()) << "pick " << pick;
    EXPECT_FLOAT_EQ(Held(paid[pick].name), before + paid[pick].count) << "pick " << pick;
    if (pick == 1) StepSeconds(2.0);
  }
  EXPECT_EQ(QvGame::ContextManager::Instance().Count(), 1u);
  StepSeconds(1.0);  // one second after the third credit the game closes
  EXPECT_EQ(QvGame::ContextManager::Instance().Count(), 0u);
  StepSeconds(0.5);
  EXPECT_EQ(FortuneCardView::Instance(), nullptr);
  EXPECT_EQ(platform::Time::timeScale, 1.0f);
}

// With no advert to be had, a paid pick ends in the notice the other games show, not in nothing.
class FortuneCardsWithoutAdvertsTest : public FortuneCardViewTest {
 protected:
  void SetUp() override {
    settingsOverrides = {{"testAdsFillPercent", 0}};
    FortuneCardViewTest::SetUp();
  }
  static std::vector<std::string> OpenViews() { return QvGame::ContextManager::Instance().OpenViewNames(); }
};

TEST_F(FortuneCardsWithoutAdvertsTest, APaidPickEndsInTheNoAdvertNotice) {
  WaitForShuffle();
  TapOn(Card(0).backTransform->transform());
  StepSeconds(3.1);
  float afterFirst = Balance();
  TapOn(Card(1).backTransform->transform());
  EXPECT_EQ(OpenViews(), (std::vector<std::string>{"FortuneCardView", "AdsLoadingView"}));
  StepSeconds(6);
  ASSERT_EQ(OpenViews(), (std::vector<std::string>{"FortuneCardView", "NoAdsTipsView"}));
  QvGame::ContextManager::Instance().Pop();
  StepSeconds(1);
  // Today's videos used up: the notice at once.
  PluginManager::Instance().adsManager->dailyAdsCountLeft = -1;
  TapOn(Card(2).backTransform->transform());
  EXPECT_EQ(OpenViews(), (std::vector<std::string>{"FortuneCardView", "NoAdsTipsView"}));
  EXPECT_EQ(Balance(), afterFirst);
}

}  // namespace

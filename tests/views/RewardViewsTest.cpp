/*
 * Wins fruits and gift cards and checks what their views show, what is credited to the saved data,
 * and when the board stops and runs again. The credit is made as a view opens, so counts are
 * compared before opening and again while it is open or closed. One way in is WinBoardPrize, which
 * drops a real ball into the prize box; the other pushes a view's context on the ContextManager.
 * The time scale stays 0 until the view's button is clicked, the interstitial is closed and Settle
 * lets the fade-out end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numeric>

#include "board/BallController.h"
#include "core/ContextManager.h"
#include "core/PoolObject.h"
#include "core/contexts/GetAmazonCardViewContext.h"
#include "core/contexts/GetFruitViewContext.h"
#include "core/ResourceManager.h"
#include "data/GameData.h"
#include "platform/engine/Random.h"
#include "services/PluginManager.h"
#include "support/RecordingAdNetwork.h"
#include "views/GetAmazonCardView.h"
#include "views/GetFruitView.h"
#include "ViewFixture.h"

namespace views_test {
namespace {

class RewardViewsTest : public ViewFixture {
 protected:
  // Adds up the counts of the rows, so a fruit won twice counts twice, while the view's fill text
  // counts a row once however often it was won.
  static int FruitsCollected() {
    auto& rows = GameData::Instance().fruitDataList;
    return std::accumulate(rows.begin(), rows.end(), 0, [](int sum, const FruitData& f) { return sum + f.Count(); });
  }
  // The board's flying prize lands on the first box; the next ball into that box collects it.
  void WinBoardPrize() {
    boxes().BoxPrizeFly();
    StepSeconds(3.0);
    glm::vec3 at = boxes().boxItems.at(0)->transform().position();
    // The ball comes straight from the pool and is placed above the box by hand, so the hit does
    // not depend on its way down the board.
    platform::GameObject* ball = QvGame::ResourceManager::Instance().GetObjectFromPool(BallController::kCoinBall, true, 10);
    ball->transform().SetParent(balls().balls.get(), true);
    ball->transform().set_position({at.x, at.y + 0.7f, 0.0f});
    auto* pooled = ball->GetComponent<QvGame::PoolObject>();
    // The ball goes back to its pool once the box has taken it, so isPooled marks the hit; the
    // wait ends after 60 frames.
    for (int frame = 0; frame < 60 && !pooled->isPooled; ++frame) Step();
    // A failed ASSERT leaves only this helper and not the test, so the callers check for
    // themselves that a view opened.
    ASSERT_TRUE(pooled->isPooled) << "the ball never reached the first box";
    StepSeconds(1.0);  // the prize flies from the box into the view
  }
};

TEST_F(RewardViewsTest, AFruitPrizeOfTheBoardIsCreditedAndShownWithTheBoardStopped) {
  SetCashOut(false);  // without cash-out mode every board prize is a fruit
  const int before = FruitsCollected();
  WinBoardPrize();
  GetFruitView* view = Find<GetFruitView>("GetFruitView");
  ASSERT_NE(view, nullptr);
  // Braces around one string make a JSON array of one element, so this also proves that no second
  // view is open.
  EXPECT_EQ(OpenViews(), nlohmann::json{"GetFruitView"});
  EXPECT_EQ(FruitsCollected(), before + 1);
  EXPECT_EQ(view->fruitFillText->text, "1/26");
  EXPECT_FLOAT_EQ(view->fruitFill->fillAmount, 1 / 26.0f);
  EXPECT_FALSE(view->textByKocha->gameObject().activeSelf());
  // Just one row has a count above zero here, so the first match is the fruit granted. Its index
  // must also pick the view's sprite, which ties the order of the view's fruits to the order of
  // the rows.
  auto owned = std::ranges::find_if(GameData::Instance().fruitDataList, [](const FruitData& f) { return f.Count() > 0; });
  EXPECT_EQ(view->fruitIcon->sprite, view->fruits.at(owned - GameData::Instance().fruitDataList.begin()));
  EXPECT_EQ(platform::Time::timeScale, 0.0f);
  Click(view->claim.get());
  EXPECT_EQ(platform::Time::timeScale, 0.0f) << "the board waits for the fade-out";
  CloseAdvert();  // the interstitial asked for as the view closes
  Settle();
  EXPECT_EQ(platform::Time::timeScale, 1.0f);
  EXPECT_EQ(Find<GetFruitView>("GetFruitView"), nullptr);
  EXPECT_EQ(FruitsCollected(), before + 1) << "closing grants nothing more";
}

TEST_F(RewardViewsTest, AGiftCardIsCreditedAsItsViewOpensAgainstAGoalOfOneHundred) {
  SetCashOut(true);
  struct Case {
    int cards;
    bool fromBoard;  // the board gives cards only below 99; the view itself counts on
    std::string text;
    float fill;
  };
  // Text and fill show the count with the new card included, and neither stops at the goal: 99 + 1
  // gives 100/100 and 1.0, 100 + 1 gives 101/100 and 1.01.
  const Case cases[] = {{0, true, "1/100", 0.01f}, {99, false, "100/100", 1.0f}, {100, false, "101/100", 1.01f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    profile().SetAmazonCard(c.cards);
    GetAmazonCardView* view = nullptr;
    if (c.fromBoard) {
      // A board prize is a card for one draw in two in cash-out mode; win until the card comes.
      for (int attempt = 0; attempt < 20 && !view; ++attempt) {
        WinBoardPrize();
        view = Find<GetAmazonCardView>("GetAmazonCardView");
        // A fruit drawn instead opens its own view, which stops the board; it has to be closed
        // before the next ball can fall.
        if (GetFruitView* fruit = Find<GetFruitView>("GetFruitView")) {
          Click(fruit->closeBtn.get());
          CloseAdvert();
          Settle();
        }
      }
    } else {
      QvGame::ContextManager::Instance().Push(std::make_shared<QvGame::GetAmazonCardViewContext>());
      view = Find<GetAmazonCardView>("GetAmazonCardView");
    }
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(OpenViews(), nlohmann::json{"GetAmazonCardView"});
    EXPECT_EQ(profile().AmazonCard(), c.cards + 1);
    EXPECT_EQ(view->cardText->text, c.text);
    EXPECT_FLOAT_EQ(view->cardFill->fillAmount, c.fill);
    EXPECT_EQ(platform::Time::timeScale, 0.0f);
    Click(view->closeBtn.get());
    CloseAdvert();
    Settle();
    EXPECT_EQ(platform::Time::timeScale, 1.0f);
    EXPECT_EQ(Find<GetAmazonCardView>("GetAmazonCardView"), nullptr);
    EXPECT_EQ(profile().AmazonCard(), c.cards + 1);
  }
}

TEST_F(RewardViewsTest, BothButtonsOfBothRewardsAskForAnInterstitialAsTheyClose) {
  testing_support::RecordingAdNetwork network;
  std::string unit;
  // Loads and shows are added together, so a tap counts whether it loads an advert or shows one.
  // The unit is captured by reference and follows the value set in each round.
  auto requests = [&] { return network.Count("load", unit) + network.Count("show", unit); };
  struct Case {
    const char* view;
    std::function<std::shared_ptr<QvGame::BaseContext>()> context;
    // Looked up by a function because the view, and with it the button, exists only after its
    // context is pushed.
    std::function<platform::Button*()> button;
  };
  const Case cases[] = {
      {"GetAmazonCardView", [] { return std::make_shared<QvGame::GetAmazonCardViewContext>(); },
       [] { return Find<GetAmazonCardView>("GetAmazonCardView")->claimBtn.get(); }},
      {"GetAmazonCardView", [] { return std::make_shared<QvGame::GetAmazonCardViewContext>(); },
       [] { return Find<GetAmazonCardView>("GetAmazonCardView")->closeBtn.get(); }},
      {"GetFruitView", [] { return std::make_shared<QvGame::GetFruitViewContext>(); },
       [] { return Find<GetFruitView>("GetFruitView")->claim.get(); }},
      {"GetFruitView", [] { return std::make_shared<QvGame::GetFruitViewContext>(); },
       [] { return Find<GetFruitView>("GetFruitView")->closeBtn.get(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    // A fresh advert manager each time: the spacing between interstitials does not hide a request.
    PluginManager::Instance().Reset();
    PluginManager::Instance().Init();
    unit = PluginManager::Instance().adsManager->interstitialAdUnitId1;
    QvGame::ContextManager::Instance().Push(c.context());
    Settle();
    // Read after the view has opened, so requests made by Init or by the opening are not taken for
    // the tap's own.
    const int before = requests();
    Click(c.button());
    EXPECT_GT(requests(), before);
    Settle();
    EXPECT_EQ(OpenViews(), nlohmann::json::array());
  }
  PluginManager::Instance().Reset();
}

TEST_F(RewardViewsTest, TheFruitViewNeverGrantsRowSixteenAndShowsItsTextOnlyInCashOutMode) {
  for (int draw = 0; draw < 26; ++draw) EXPECT_EQ(GetFruitView::GrantedRow(draw), draw == 16 ? 2 : draw);
  // Many openings: row 16 stays empty, so 25 of the 26 fruits at most.
  SetCashOut(true);
  auto& rows = GameData::Instance().fruitDataList;
  std::string shown;
  for (int i = 0; i < 200; ++i) {
    QvGame::ContextManager::Instance().Push(std::make_shared<QvGame::GetFruitViewContext>());
    GetFruitView* view = Find<GetFruitView>("GetFruitView");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->textByKocha->gameObject().activeSelf());
    shown = view->fruitFillText->text;
    // Without the wait, the next Find could return this view while it is still fading out.
    QvGame::ContextManager::Instance().Pop();
    Settle();
  }
  EXPECT_EQ(rows.at(16).Count(), 0);
  // With 26 equally likely draws, 200 openings give a row about 8 fruits and row 2 about 15.
  EXPECT_GT(rows.at(2).Count(), rows.at(3).Count()) << "row 2 takes the draws of row 16 too";
  EXPECT_EQ(shown, "25/26");
}

}  // namespace
}  // namespace views_test

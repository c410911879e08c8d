// The ball shop and the welcome-back offer on the real game scene: what each shows in either
// cash-out mode, what a purchase costs and gives, and that balls gathered while the game was
// closed reach the player, also when the offer could not be shown at the first start.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <fstream>

#include "ViewFlowFixture.h"
#include "board/BallDisPlay.h"
#include "board/GameWindow.h"
#include "core/ContextManager.h"
#include "core/UIManager.h"
#include "core/contexts/FreeLineBallViewContext.h"
#include "core/contexts/GetBallViewContext.h"
#include "data/ClaimTimerHelper.h"
#include "data/RecordLimits.h"
#include "data/TimeManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "support/ScratchAssets.h"
#include "views/FreeLineBallView.h"
#include "views/GetBallView.h"

namespace {

using platform::Prefs;
using platform::Time;

class BallSupplyViewTest : public testing_support::ViewFlowFixture {
 protected:
  static GetBallView* OpenShop() {
    QvGame::ContextManager::Instance().Push(std::make_shared<QvGame::GetBallViewContext>());
    return TopView<GetBallView>();
  }
  static QvGame::ClaimTimerObject& ExchangeTimer() {
    return *QvGame::ClaimTimerHelper::Instance().GetClaimTimer(GetBallView::kExchangeTimer);
  }
  // The game scene starts again, as at the next launch, the last ball change `away` seconds ago.
  void Restart(int away) {
    Prefs::SetInt(BallDisPlay::kGiveBallStartKey, QvGame::TimeManager::Instance().TimeStamp() - away);
    platform::SceneManager::Instance().LoadScene("Game");
    Step(2);
  }
  static bool Shown(const platform::Component* c) { return c && c->gameObject().activeSelf(); }
};

TEST_F(BallSupplyViewTest, TheShopOffersWhatTheModeTheExchangeStockAndTheBalancesAllow) {
  struct Case {
    const char* name;
    bool cashOut, timerReady;
    int storedExchanges;
    float dollars;
    int coins;
    // shown:
    bool ads, coinBuy, exchange, remaining;
    const char* remainingText;
    bool exchangeLive, coinLive;
    bool adsAlone;
  } cases[] = {
      {"cash-out, stock refilled", true, true, 0, 5.0f, 0, true, false, true, true, "5", true, false, false},
      {"cash-out, stock used up", true, false, 0, 5.0f, 0, true, false, false, false, "0", true, false, true},
      {"cash-out, 3 left, too few dollars", true, false, 3, 1.5f, 0, true, false, true, true, "3", false, false, false},
      {"coins, too few", false, true, 0, 0.0f, 999, false, true, true, false, nullptr, false, false, false},
      {"coins, enough", false, true, 0, 2.0f, 1000, false, true, true, false, nullptr, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetCashOut(c.cashOut);
    if (!c.timerReady) ExchangeTimer().Claim(true);
    if (c.cashOut && c.timerReady) { ASSERT_TRUE(ExchangeTimer().IsReady()) << "a new install starts with a period over"; }
    Prefs::SetInt(GetBallView::kExchangeTimeKey, c.storedExchanges);
    profile().SetDollar(c.dollars);
    profile().SetCoin(c.coins);

    platform::Ref<GetBallView> shop = OpenShop();
    ASSERT_TRUE(shop);
    EXPECT_EQ(Time::timeScale, 0.0f);
    ASSERT_TRUE(shop->ads);
    ButtonAds* ads = shop->ads.get();
    EXPECT_EQ(Shown(ads), c.ads);
    EXPECT_EQ(Shown(shop->coinBuyBallBtn.get()), c.coinBuy);
    EXPECT_EQ(Shown(shop->exchangeBtn.get()), c.exchange);
    EXPECT_EQ(shop->remainingText->transform().parent()->gameObject().activeSelf(), c.remaining);
    if (c.remainingText) { EXPECT_EQ(shop->remainingText->text, c.remainingText); }
    EXPECT_EQ(shop->exchangeBtn->interactable, c.exchangeLive);
    if (c.coinBuy) { EXPECT_EQ(shop->coinBuyBallBtn->interactable, c.coinLive); }
    if (c.adsAlone) { EXPECT_EQ(ads->gameObject().rectTransform()->anchoredPosition, glm::vec2(0, GetBallView::kLoneAdsY)); }
    if (c.cashOut && c.timerReady) { EXPECT_FALSE(ExchangeTimer().IsReady()) << "the refill did not claim the timer"; }
    shop->closeBtn->onClick.Invoke();
    WaitForFadeOut();
    EXPECT_FALSE(shop);
    EXPECT_EQ(Time::timeScale, 1.0f);
  }
}

// Each way to pay: the price is taken once, 50 balls arrive through the game window, the shop
// closes and the board moves again; a second tap while it fades buys nothing.
TEST_F(BallSupplyViewTest, APurchaseTakesItsPriceOnceAndGivesFiftyBalls) {
  struct Case {
    const char* name;
    bool cashOut;
    platform::Ref<platform::Button> GetBallView::*button;
    int coinsLeft;
    float dollarsLeft;
    int exchangesLeft;
  } cases[] = {
      {"coins", false, &GetBallView::coinBuyBallBtn, 200, 5.0f, 3},
      {"dollars, not counted", false, &GetBallView::exchangeBtn, 1200, 3.0f, 3},
      {"dollars, counted", true, &GetBallView::exchangeBtn, 1200, 3.0f, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetCashOut(c.cashOut);
    ExchangeTimer().Claim(true);
    Prefs::SetInt(GetBallView::kExchangeTimeKey, 3);
    profile().SetCoin(1200);
    profile().SetDollar(5.0f);
    profile().SetDragBallCount(0);
    platform::Ref<GetBallView> shop = OpenShop();
    ASSERT_TRUE(shop);
    platform::Button& pay = *(shop.get()->*c.button);
    pay.onClick.Invoke();
    pay.onClick.Invoke();
    EXPECT_EQ(profile().Coin(), c.coinsLeft);
    EXPECT_FLOAT_EQ(profile().Dollar(), c.dollarsLeft);
    EXPECT_EQ(Prefs::GetInt(GetBallView::kExchangeTimeKey), c.exchangesLeft);
    EXPECT_EQ(profile().DragBallCount(), GetBallView::kPackBalls);
    WaitForFadeOut();
    EXPECT_FALSE(shop);
    EXPECT_EQ(Time::timeScale, 1.0f);
  }
}

TEST_F(BallSupplyViewTest, InCashOutModeAWatchedAdvertGivesFiftyBalls) {
  SetCashOut(true);
  profile().SetDragBallCount(0);
  platform::Ref<GetBallView> shop = OpenShop();
  ASSERT_TRUE(shop && shop->ads);
  WaitForFill();
  WatchAdvert(*shop->ads);
  EXPECT_EQ(profile().DragBallCount(), GetBallView::kPackBalls);
  WaitForFadeOut();
  EXPECT_FALSE(shop);
  EXPECT_EQ(Time::timeScale, 1.0f);
}

TEST_F(BallSupplyViewTest, APressWithNoBallsLeftOpensTheShopAndHoldsTheBoard) {
  profile().SetDragBallCount(0);
  Tap({0.5f, kDropY});
  EXPECT_NE(TopView<GetBallView>(), nullptr);
  EXPECT_EQ(Time::timeScale, 0.0f);
  EXPECT_TRUE(LiveBalls().empty());
}

// Two hours away: 50 balls (one a minute, at most 50); claiming or closing gives them once and
// forgets them.
TEST_F(BallSupplyViewTest, BallsGatheredAwayAreShownAndGivenOnceByClaimOrClose) {
  for (auto button : {&FreeLineBallView::claimBtn, &FreeLineBallView::closeBtn}) {
    profile().SetDragBallCount(10);
    Restart(7200);
    platform::Ref<FreeLineBallView> offer = TopView<FreeLineBallView>();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->hoursText->text, "2h");
    EXPECT_EQ(offer->minText->text, "0m");
    EXPECT_EQ(offer->ballCount->text, "50");
    EXPECT_EQ(offer->ballCount1->text, "x50");
    EXPECT_EQ(profile().DragBallCount(), 10);
    (offer.get()->*button)->onClick.Invoke();
    Step();
    EXPECT_FALSE(offer);
    EXPECT_EQ(profile().DragBallCount(), 60);
    EXPECT_FALSE(Prefs::HasKey(BallDisPlay::kKeptBallsKey));
    Restart(60);
    EXPECT_FALSE(QvGame::ContextManager::Instance().HaveActiveWindow()) << "offered twice";
  }
}

TEST_F(BallSupplyViewTest, BallsGatheredAwayAreDoubledByAWatchedAdvert) {
  WaitForFill();
  GameData::Instance().globalConfigDataList[0].SetDragBallCountMax(300);  // room for the double
  profile().SetDragBallCount(60);  // above what the refill fills up to meanwhile
  Restart(7200);
  platform::Ref<FreeLineBallView> offer = TopView<FreeLineBallView>();
  ASSERT_TRUE(offer && offer->adsBtn);
  WatchAdvert(*offer->adsBtn);
  EXPECT_FALSE(offer);
  EXPECT_EQ(profile().DragBallCount(), 60 + 2 * 50);
  EXPECT_FALSE(Prefs::HasKey(BallDisPlay::kKeptBallsKey));
}

// The balls given fly up to the ball counter as small icons that pop and fade, whichever way they
// are given: the largest icon drawn stays a small part of the screen.
TEST_F(BallSupplyViewTest, GivenBallsFlyAsSmallIconsWhicheverWayTheyAreGiven) {
  enum Way { kPurchase, kClaim, kDoubled };
  for (Way way : {kPurchase, kClaim, kDoubled}) {
    SCOPED_TRACE(way == kPurchase ? "shop purchase" : way == kClaim ? "welcome-back claim" : "doubled offer");
    if (way == kPurchase) {
      profile().SetCoin(1200);
      profile().SetDragBallCount(0);
      GetBallView* shop = OpenShop();
      ASSERT_TRUE(shop && shop->coinBuyBallBtn);
      shop->coinBuyBallBtn->onClick.Invoke();
    } else {
      WaitForFill();
      profile().SetDragBallCount(60);
      Restart(7200);
      platform::Ref<FreeLineBallView> offer = TopView<FreeLineBallView>();
      ASSERT_TRUE(offer);
      if (way == kClaim) offer->claimBtn->onClick.Invoke();
      else WatchAdvert(*offer->adsBtn);
    }
    float widest = 0;
    int seen = 0;
    for (int frame = 0; frame < 4 * 60; ++frame) {
      Step();
      for (platform::Transform* copy : QvGame::UIManager::Instance().Canvas()->children()) {
        platform::Transform* icon = copy->gameObject().name() == "ball_fly" ? copy->Find("icon") : nullptr;
        if (!icon || !icon->gameObject().activeInHierarchy()) continue;
        std::optional<platform::Rect> drawn = platform::Canvas::ScreenRect(*icon->gameObject().rectTransform());
        ASSERT_TRUE(drawn);
        widest = std::max(widest, drawn->width);
        ++seen;
      }
    }
    EXPECT_GT(seen, 0) << "no ball flew";
    EXPECT_LT(widest, 0.1f * platform::Screen::width);
  }
}

// Offers left open at one start after another (the player leaves with the view up) never gather
// more than one absence's balls, the offer shows what the stock can take, and a doubled claim
// fills the stock up to its maximum, not past it.
TEST_F(BallSupplyViewTest, OffersLeftOpenOverSeveralStartsKeepTheirCaps) {
  WaitForFill();
  for (int stock : {10, 60}) {
    SCOPED_TRACE(stock);
    const std::string shown = std::to_string(std::min(50, 100 - stock));
    platform::Ref<FreeLineBallView> offer;
    for (int start = 1; start <= 3; ++start) {
      SCOPED_TRACE(start);
      profile().SetDragBallCount(stock);
      Restart(7200);
      offer = TopView<FreeLineBallView>();
      ASSERT_TRUE(offer);
      EXPECT_EQ(offer->hoursText->text, std::to_string(2 * start) + "h");
      EXPECT_EQ(offer->ballCount->text, shown);
      EXPECT_EQ(offer->ballCount1->text, "x" + shown);
      EXPECT_EQ(Prefs::GetInt(BallDisPlay::kKeptBallsKey), 50);
    }
    WatchAdvert(*offer->adsBtn);
    EXPECT_EQ(profile().DragBallCount(), 100);
    EXPECT_FALSE(Prefs::HasKey(BallDisPlay::kKeptBallsKey));
  }
  // A full stock has nothing to take: no offer, and the balls are not kept for later.
  profile().SetDragBallCount(100);
  Restart(7200);
  EXPECT_EQ(TopView<FreeLineBallView>(), nullptr);
  EXPECT_FALSE(Prefs::HasKey(BallDisPlay::kKeptBallsKey));
}

// The claim button's count stays on one line for the largest offer the configuration allows.
TEST_F(BallSupplyViewTest, TheOfferedCountNeverWraps) {
  QvGame::ContextManager::Instance().Push(
      std::make_shared<QvGame::FreeLineBallViewContext>(9, 59, RecordLimits::kMaxBalls, [](bool) {}));
  platform::Ref<FreeLineBallView> offer = TopView<FreeLineBallView>();
  ASSERT_TRUE(offer);
  platform::Text& count = *offer->ballCount;
  const std::string largest = count.text;
  count.text = "1";
  const float oneLine = count.preferredHeight();
  count.text = largest;
  EXPECT_EQ(largest, std::to_string(RecordLimits::kMaxBalls));
  EXPECT_FLOAT_EQ(count.preferredHeight(), oneLine);
}

// A start whose offer cannot open (here a designer's broken template) keeps the balls; the next
// start offers them, with the time they stand for, even after a short absence.
TEST_F(BallSupplyViewTest, BallsGatheredAwayAreKeptWhenTheOfferCannotOpen) {
  auto shipped = platform::Resources::SearchPaths();
  testing_support::ScratchAssets broken;
  broken.Write("View/FreeLineBallView", "{ not a template");

  profile().SetDragBallCount(10);
  Restart(7200);
  EXPECT_EQ(TopView<FreeLineBallView>(), nullptr);
  EXPECT_EQ(profile().DragBallCount(), 10);
  EXPECT_EQ(Prefs::GetInt(BallDisPlay::kKeptBallsKey), 50);

  platform::Resources::SetSearchPaths(shipped);
  Restart(1800);
  platform::Ref<FreeLineBallView> offer = TopView<FreeLineBallView>();
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->ballCount->text, "50");
  EXPECT_EQ(offer->hoursText->text, "2h");
  offer->claimBtn->onClick.Invoke();
  EXPECT_EQ(profile().DragBallCount(), 60);
}

}  // namespace

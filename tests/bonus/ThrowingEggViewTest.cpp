/*
 * Plays the egg game by tapping and watching adverts on stepped time, and checks what is lit and
 * what is paid at which moment. A smash takes the next value in order, whichever egg was hit: its
 * slot lights up during the fly and the balance changes 1.8 s after the smash. The first smash is
 * free and the next two each need an advert watched and closed, after which the game closes
 * itself. Balances are fixed before the view opens, so a difference can come only from a prize.
 */
#include <gtest/gtest.h>

#include "bonus/BonusFixture.h"
#include "bonus/ThrowingEggView.h"
#include "core/ResourceManager.h"
#include "core/contexts/ThrowingEggViewContext.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/ui/Outline.h"

namespace {

class ThrowingEggViewTest : public testing_support::BonusFixture {
 protected:
  // Called by the tests and not from SetUp, so a test can set the screen height first. The refill
  // is stopped because balls arriving with time would change the balances being compared.
  void OpenGame() {
    StopBallRefill();
    profile().SetCoin(0);
    profile().SetDollar(0);
    profile().SetDragBallCount(10);
    view = Open<QvGame::ThrowingEggViewContext, ThrowingEggView>();
    ASSERT_NE(view, nullptr);
  }
  Egg& EggAt(int j) { return *view->egglist.at(j); }
  // Adds up all three currencies, so a payment can be checked without knowing which of them the
  // prize is in.
  float Balance() const { return profile().Coin() + profile().Dollar() + profile().DragBallCount(); }
  // Lit means the icon's plain white tint; any other colour counts as dark.
  static bool Lit(const Brand& brand) { return brand.icon->color == glm::vec4(1.0f); }

  ThrowingEggView* view = nullptr;
};

TEST_F(ThrowingEggViewTest, TheFreeSmashLightsTheFirstValueAndPaysItWhenTheFlyEnds) {
  OpenGame();
  // The world stands still while this view is open, yet the smash below still runs to its end, so
  // the view's own timing must not depend on the scaled time.
  EXPECT_EQ(platform::Time::timeScale, 0.0f);
  for (const auto& brand : view->brandslist) EXPECT_FALSE(Lit(*brand));
  // A copy, so the amount compared at the end is the one promised before the smash.
  const BrandData first = view->brandDataList[0];
  ASSERT_EQ(view->brandslist[0]->brand.count, first.count);  // the slot of the first smash holds value A
  StepSeconds(0.5);
  float before = Balance();
  platform::GameObject& freeHint = view->transform().Find(ThrowingEggView::kFreeHint)->gameObject();
  EXPECT_TRUE(freeHint.activeSelf());
  // Money above the eggs reads as on the cards: "$7.50", never "7.5".
  int dollars = 0;
  for (const auto& brand : view->brandslist)
    if (brand->brand.name == BonusPrize::kDollar) {
      ++dollars;
      EXPECT_EQ(brand->count->text, brand->brand.Label());
      EXPECT_EQ(brand->count->text.front(), '$');
    }
  EXPECT_GE(dollars, 3) << "the decoys are dollars";

  // Egg 3 is tapped on purpose: slot 0 lights up all the same, since slots follow the order of the
  // smashes and not the position of the eggs.
  TapOn(EggAt(3).transform());
  EXPECT_EQ(view->onclickTime, 1);
  EXPECT_FALSE(freeHint.activeSelf()) << "the free smash is taken";
  EXPECT_FALSE(EggAt(3).isCanOnclick);
  EXPECT_TRUE(view->mask1->activeSelf());
  const auto* pool = QvGame::ResourceManager::Instance().FindPool(Brand::kTokenPool);
  ASSERT_NE(pool, nullptr);
  StepSeconds(1.0);
  EXPECT_TRUE(Lit(*view->brandslist[0]));
  EXPECT_TRUE(view->brandslist[0]->count->GetComponent<platform::Outline>()->enabled());
  for (int k = 1; k < 6; ++k) EXPECT_FALSE(Lit(*view->brandslist[k])) << "slot " << k;
  TapOn(EggAt(0).transform());  // caught by the blocker during the fly
  EXPECT_EQ(view->onclickTime, 1);
  StepSeconds(0.6);  // 1.8 s after the smash less two taps' frames
  EXPECT_EQ(Balance(), before);
  // Crosses the 1.8 s mark, which the steps so far stayed just short of.
  StepSeconds(0.2);
  // The coins started at 0, so the whole balance is the prize.
  EXPECT_EQ(profile().Coin(), static_cast<int>(first.count));
  EXPECT_EQ(pool->objectsInUse(), 0);  // every particle went back
  EXPECT_FALSE(view->mask1->activeSelf());
  EXPECT_TRUE(view->closeBtn->gameObject().activeSelf());
}

TEST_F(ThrowingEggViewTest, AfterTheFirstPrizeWholeEggsOnlyTakeAdverts) {
  OpenGame();
  for (int j = 0; j < 6; ++j) EXPECT_FALSE(EggAt(j).transform().Find("video")->gameObject().activeSelf());
  TapOn(EggAt(1).transform());
  StepSeconds(2.0);
  for (int j = 0; j < 6; ++j) {
    // The smashed egg 1 has nothing left to sell and shows no advert button.
    EXPECT_EQ(EggAt(j).transform().Find("video")->gameObject().activeSelf(), j != 1) << "egg " << j;
    EXPECT_FALSE(EggAt(j).btn->enabled()) << "egg " << j;
  }
  float afterFirst = Balance();
  // Aims at the egg picture instead of the advert button, which is a separate child with its own
  // tap.
  TapOn(EggAt(2).transform().Find("egg")->transform());  // the egg itself no longer answers
  StepSeconds(2.0);
  EXPECT_EQ(view->onclickTime, 1);
  EXPECT_EQ(Balance(), afterFirst);
}

// The advert ran to its end and still covers the game: nothing is smashed, flown or paid unseen.
TEST_F(ThrowingEggViewTest, APaidSmashWaitsUntilTheAdvertIsClosed) {
  OpenGame();
  TapOn(EggAt(0).transform());
  // Covers the 1.8 s of the free smash and the loading of a video.
  StepSeconds(3.0);
  float paidBefore = Balance();
  TapOn(*EggAt(4).transform().Find("video"));
  ASSERT_TRUE(Ads().IsShowingAd());
  // Both the wall clock and the stepped time are taken past the advert's length, so the reward is
  // earned while the advert is still open.
  wall.Advance(static_cast<int64_t>(Ads().config().rewardedSeconds) + 1);
  StepSeconds(Ads().config().rewardedSeconds + 2);
  ASSERT_TRUE(Ads().IsShowingAd());
  EXPECT_EQ(view->onclickTime, 1);
  EXPECT_TRUE(EggAt(4).isCanOnclick);
  EXPECT_EQ(Balance(), paidBefore);
  Ads().CloseShowing();
  Step(2);
  EXPECT_EQ(view->onclickTime, 2);
  // The smash has been counted but the slot is still dark: two frames are far less than the fly
  // takes.
  EXPECT_FALSE(Lit(*view->brandslist[1]));
  // 1.9 s passes the 1.8 s at which the prize is paid.
  StepSeconds(1.9);
  EXPECT_TRUE(Lit(*view->brandslist[1]));
  EXPECT_EQ(Balance(), paidBefore + view->brandDataList[1].count);
}

TEST_F(ThrowingEggViewTest, TheOtherTwoSmashesTakeAWatchedAdvertEachAndTheThirdClosesTheGame) {
  OpenGame();
  TapOn(EggAt(0).transform());
  StepSeconds(3.0);  // credited, and the first videos have loaded
  // All three are floats, whole numbers included, because the sum below picks one of them as its
  // target and needs a single type for that.
  float coins = profile().Coin(), dollars = profile().Dollar(), balls = profile().DragBallCount();
  auto video = [this](int j) -> platform::Transform& { return *EggAt(j).transform().Find("video"); };

  TapOn(video(5));
  ASSERT_TRUE(Ads().IsShowingAd());
  Ads().CloseShowing();  // closed early: the egg stays whole with its advert button
  StepSeconds(3.0);
  EXPECT_TRUE(EggAt(5).isCanOnclick);
  EXPECT_TRUE(video(5).gameObject().activeSelf());
  EXPECT_EQ(view->onclickTime, 1);

  for (int k = 1; k < 3; ++k) {
    // Adds each value to the currency it is paid in. The nested conditional yields the variable
    // itself, so += changes the chosen one.
    const BrandData& value = view->brandDataList[k];
    (value.name == BonusPrize::kCoin ? coins : value.name == BonusPrize::kDollar ? dollars : balls) += value.count;
  }
  TapOn(video(5));
  WatchAdvert();
  EXPECT_FALSE(EggAt(5).isCanOnclick);
  StepSeconds(2.0);
  TapOn(video(2));
  WatchAdvert();
  StepSeconds(1.5);  // the prize is lit; it is paid, and the game closes, 1.8 s after the smash
  // Three smashes light the first three slots; the other three are decoys and stay dark.
  for (int k = 0; k < 6; ++k) EXPECT_EQ(Lit(*view->brandslist[k]), k < 3) << "slot " << k;
  EXPECT_EQ(QvGame::ContextManager::Instance().Count(), 1u);
  // 1.5 + 0.4 = 1.9 s after the smash, just past the payment and the closing.
  StepSeconds(0.4);
  EXPECT_EQ(profile().Coin(), static_cast<int>(coins));
  EXPECT_FLOAT_EQ(profile().Dollar(), dollars);
  EXPECT_EQ(profile().DragBallCount(), static_cast<int>(balls));
  EXPECT_EQ(QvGame::ContextManager::Instance().Count(), 0u);
  // Normal time returns a moment after the view has left the stack, not in the same frame.
  StepSeconds(0.2);
  EXPECT_EQ(platform::Time::timeScale, 1.0f);
}

TEST_F(ThrowingEggViewTest, TheTopBarClearsTheNotchOfATallScreenOnly) {
  struct Case {
    int height;
    glm::vec2 top;
  };
  for (Case c : {Case{1920, {0, 0}}, Case{2340, {0, -50}}}) {
    // Has to precede OpenGame, because the top bar is checked on the freshly opened view.
    platform::Screen::height = c.height;
    OpenGame();
    auto* top = dynamic_cast<platform::RectTransform*>(view->transform().Find("bg/top"));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->anchoredPosition, c.top) << c.height;
    QvGame::ContextManager::Instance().Pop();
    // Lets the closing finish before the next height is set or the time scale is read.
    StepSeconds(0.1);
  }
  EXPECT_EQ(platform::Time::timeScale, 1.0f);
}

}  // namespace

// The offers of the game window's two power-ups, the spin-again offer of the wheel, the wait for
// an advert and the no-advert notice, on the real game scene with the test advert network: what
// each shows, that the board stands still while they are open, and that the opener's benefit
// follows only a taken offer, once the view has gone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ViewFlowFixture.h"
#include "board/GameWindow.h"
#include "core/KwLocalization.h"
#include "core/contexts/AdsLoadingViewContext.h"
#include "core/contexts/AnBoxLightViewContext.h"
#include "core/contexts/NoAdsTipsViewContext.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Time.h"
#include "views/AdsLoadingView.h"
#include "views/AnBoxLightView.h"
#include "views/ClearObstacleView.h"
#include "views/NoAdsTipsView.h"
#include "views/OopView.h"

namespace {

using platform::Time;

class OfferViewTest : public testing_support::ViewFlowFixture {
 protected:
  static GameWindow& window() { return *GameWindow::Instance(); }
  static bool OnTop(const char* name) {
    auto context = QvGame::ContextManager::Instance().PeekOrNull();
    return context && context->ViewType().Name() == name;
  }
};

// Each power-up: free once per installation, spent under its own key; later only after watching
// the advert, which then sits in the free button's place. The power-up starts when the offer has
// faded out, the board standing still until then; closing the offer starts nothing.
TEST_F(OfferViewTest, PowerUpsAreFreeOnceThenOnlyAfterTheAdvert) {
  const GlobalConfigData& global = GameData::Instance().globalConfigDataList[0];
  struct Case {
    const char* name;
    platform::Button& button;
    const char* key;
    int seconds;
  } cases[] = {
      {"clean board", *window().cleanBoardBtn, ClearObstacleView::kFreeUseKey, global.PropCleanTime()},
      {"light a box", *window().anBoxLightBtn, AnBoxLightView::kFreeUseKey, global.PropLightTime()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Button& button = c.button;
    button.onClick.Invoke();
    platform::Ref<BoosterOfferView> offer = TopView<BoosterOfferView>();
    ASSERT_TRUE(offer);
    EXPECT_EQ(Time::timeScale, 0.0f);
    ASSERT_TRUE(offer->freeBtn->gameObject().activeSelf());
    offer->freeBtn->onClick.Invoke();
    EXPECT_EQ(platform::Prefs::GetInt(c.key), 1);
    EXPECT_TRUE(button.interactable) << "started before the offer had gone";
    WaitForFadeOut();
    EXPECT_FALSE(offer);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(button.interactable) << "the free use did not start the power-up";
    StepSeconds(c.seconds + 0.5);
    ASSERT_TRUE(button.interactable);

    // Closed: nothing starts.
    button.onClick.Invoke();
    offer = TopView<BoosterOfferView>();
    ASSERT_TRUE(offer && offer->ads);
    EXPECT_FALSE(offer->freeBtn->gameObject().activeSelf());
    EXPECT_EQ(Place(*offer->ads), Place(*offer->freeBtn));
    offer->closeBtn->onClick.Invoke();
    WaitForFadeOut();
    EXPECT_FALSE(offer);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_TRUE(button.interactable) << "closing the offer started the power-up";

    // An advert closed early pays nothing and the offer stays; one watched to its end starts it.
    button.onClick.Invoke();
    offer = TopView<BoosterOfferView>();
    ASSERT_TRUE(offer && offer->ads);
    WaitForFill();
    offer->ads->button->onClick.Invoke();
    Step();
    Live(5);
    ASSERT_TRUE(Network().CloseShowing());
    Live(1);
    EXPECT_TRUE(offer);
    EXPECT_TRUE(button.interactable);
    WaitForFill();
    WatchAdvert(*offer->ads);
    WaitForFadeOut();
    EXPECT_FALSE(offer);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(button.interactable) << "the watched advert did not start the power-up";
    StepSeconds(c.seconds + 0.5);
  }
}

// The empty wheel cell offers another spin: declined, it asks for an interstitial and the wheel
// stays still; watched, the wheel spins again without the boxes. The light behind the picture
// turns on real time meanwhile.
TEST_F(OfferViewTest, TheSpinAgainOfferSpinsOnlyAfterTheAdvert) {
  scene().SpineFinish(11);
  platform::Ref<OopView> offer = TopView<OopView>();
  ASSERT_TRUE(offer);
  EXPECT_EQ(Time::timeScale, 0.0f);
  float before = offer->yellowLight->localEulerAngles().z;
  StepSeconds(0.5);
  EXPECT_NE(offer->yellowLight->localEulerAngles().z, before);
  WaitForFill();  // the interstitials load alongside
  offer->closeBtn->onClick.Invoke();
  Step();
  EXPECT_TRUE(Network().IsShowingAd()) << "closing the offer asked for no interstitial";
  Network().CloseShowing();
  WaitForFadeOut();
  EXPECT_FALSE(offer);
  EXPECT_EQ(Time::timeScale, 1.0f);
  EXPECT_EQ(scene().gameState, GameState::NORMAL);

  scene().SpineFinish(11);
  offer = TopView<OopView>();
  ASSERT_TRUE(offer && offer->ads);
  WaitForFill();
  WatchAdvert(*offer->ads);
  WaitForFadeOut();
  EXPECT_FALSE(offer);
  EXPECT_EQ(Time::timeScale, 1.0f);
  EXPECT_EQ(scene().gameState, GameState::SPIN);
}

// The wait for an advert that is still loading: it counts down from 4 each real second and
// closes at the first step after the advert became ready, which then shows.
TEST_F(OfferViewTest, TheWaitEndsWithTheAdvertOnceOneIsReady) {
  platform::Prefs::SetInt(AnBoxLightView::kFreeUseKey, 1);
  ASSERT_FALSE(PluginManager::Instance().IsRewardedAdsReady()) << "the network filled before the test could ask";
  window().anBoxLightBtn->onClick.Invoke();
  platform::Ref<BoosterOfferView> offer = TopView<BoosterOfferView>();
  ASSERT_TRUE(offer && offer->ads);
  double opened = Time::unscaledTime;
  offer->ads->button->onClick.Invoke();
  platform::Ref<AdsLoadingView> wait = TopView<AdsLoadingView>();
  ASSERT_TRUE(wait);
  EXPECT_EQ(wait->timeText->text, "4");
  std::vector<std::string> shown{wait->timeText->text};
  while (wait && Time::unscaledTime - opened < AdsLoadingView::kWaitSeconds + 1) {
    Step();
    if (wait && wait->timeText->text != shown.back()) shown.push_back(wait->timeText->text);
  }
  ASSERT_FALSE(wait) << "the wait did not end";
  double waited = Time::unscaledTime - opened;
  EXPECT_LT(waited, AdsLoadingView::kWaitSeconds);
  EXPECT_NEAR(waited, std::round(waited), 2.0 / 60) << "the wait ends on its one-second steps";
  EXPECT_EQ(shown.front(), "4");
  EXPECT_EQ(shown.size(), static_cast<size_t>(std::round(waited)));
  EXPECT_TRUE(Network().IsShowingAd());
  EXPECT_TRUE(OnTop("AnBoxLightView"));
}

// Without fill the wait runs its five seconds, 4 down to 0, and the player is told that there is
// no video; the offer stays open underneath.
class NoFillTest : public OfferViewTest {
 protected:
  NoFillTest() { settingsOverrides[platform::TestAdNetwork::kFillPercentSetting] = 0; }
};

TEST_F(NoFillTest, TheWaitEndsWithTheNoticeAfterFiveSeconds) {
  scene().SpineFinish(11);
  platform::Ref<OopView> offer = TopView<OopView>();
  ASSERT_TRUE(offer && offer->ads);
  double opened = Time::unscaledTime;
  offer->ads->button->onClick.Invoke();
  platform::Ref<AdsLoadingView> wait = TopView<AdsLoadingView>();
  ASSERT_TRUE(wait);
  StepSeconds(4.5);
  ASSERT_TRUE(wait);
  EXPECT_EQ(wait->timeText->text, "0");
  while (wait && Time::unscaledTime - opened < 6) Step();
  EXPECT_NEAR(Time::unscaledTime - opened, AdsLoadingView::kWaitSeconds, 2.0 / 60);
  platform::Ref<NoAdsTipsView> notice = TopView<NoAdsTipsView>();
  ASSERT_TRUE(notice);
  Step();
  EXPECT_EQ(notice->transform().Find(NoAdsTipsView::kMessagePath)->gameObject().GetComponent<platform::Text>()->text,
            QvGame::KwLocalization::GetText("1025"));
  notice->okBtn->onClick.Invoke();
  EXPECT_TRUE(OnTop("OopView"));
  EXPECT_FALSE(offer->watchAds);
}

// Covered by another view the wait is hidden and its countdown stops; when it comes back on top
// it ends, so that its opener hears back instead of waiting for ever.
TEST_F(NoFillTest, AWaitCoveredByAnotherViewEndsWhenItComesBack) {
  auto& stack = QvGame::ContextManager::Instance();
  int heard = 0;
  stack.Push(std::make_shared<QvGame::AdsLoadingViewContext>([&heard] { ++heard; }));
  platform::Ref<AdsLoadingView> wait = TopView<AdsLoadingView>();
  ASSERT_TRUE(wait);
  stack.Push(std::make_shared<QvGame::NoAdsTipsViewContext>());
  EXPECT_FALSE(wait->gameObject().activeSelf());
  StepSeconds(AdsLoadingView::kWaitSeconds + 1);
  EXPECT_EQ(heard, 0);
  stack.Pop();
  EXPECT_EQ(heard, 1);
  EXPECT_FALSE(stack.HaveActiveWindow());
  Step();
  EXPECT_FALSE(wait);
}

// With today's videos used up the advert button neither waits nor does nothing: it says so.
TEST_F(OfferViewTest, UsedUpDailyVideosAreAnnouncedInsteadOfADeadButton) {
  PluginManager::Instance().adsManager->dailyAdsCountLeft = -1;
  platform::Prefs::SetInt(ClearObstacleView::kFreeUseKey, 1);
  window().cleanBoardBtn->onClick.Invoke();
  platform::Ref<BoosterOfferView> offer = TopView<BoosterOfferView>();
  ASSERT_TRUE(offer && offer->ads);
  offer->ads->button->onClick.Invoke();
  platform::Ref<NoAdsTipsView> notice = TopView<NoAdsTipsView>();
  ASSERT_TRUE(notice);
  Step();
  EXPECT_EQ(notice->transform().Find(NoAdsTipsView::kMessagePath)->gameObject().GetComponent<platform::Text>()->text,
            QvGame::KwLocalization::GetText(NoAdsTipsView::kDailyAdsUsedUpKey));
  EXPECT_FALSE(Network().IsShowingAd());
  notice->closeBtn->onClick.Invoke();
  Step();
  EXPECT_FALSE(notice);
  EXPECT_TRUE(OnTop("ClearObstacleView"));
}

}  // namespace

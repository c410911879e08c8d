// The offers of the game window's two power-ups, the spin-again offer of the wheel and the
// no-advert notice, on the real game scene: what each shows, that the board stands still while
// they are open, and that the opener's benefit follows only a taken offer, once the view has gone.
#include <gtest/gtest.h>

#include "support/BoardFixture.h"
#include "board/GameWindow.h"
#include "core/ContextManager.h"
#include "core/UIManager.h"
#include "core/contexts/NoAdsTipsViewContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "views/AnBoxLightView.h"
#include "views/ClearObstacleView.h"
#include "views/NoAdsTipsView.h"
#include "views/OopView.h"

namespace {

using platform::Time;

class OfferViewTest : public testing_support::BoardFixture {
 protected:
  static GameWindow& window() { return *GameWindow::Instance(); }
  // The view of the context on top of the stack.
  template <class View>
  static View* TopView() {
    auto context = QvGame::ContextManager::Instance().PeekOrNull();
    platform::GameObject* go = context ? QvGame::UIManager::Instance().GetSingleUI(context->ViewType()) : nullptr;
    return go ? go->GetComponent<View>() : nullptr;
  }
  void WaitForFadeOut() { StepSeconds(QvGame::AlphaChangeView::exitDuration + 0.05); }
  static glm::vec2 Place(const platform::Button& button) {
    return button.gameObject().rectTransform()->anchoredPosition;
  }
};

// Each power-up: free once per installation, spent under its own key; the power-up starts when
// the offer has faded out, the board standing still until then; later offers show only the
// advert, in the free button's place, and closing one starts nothing.
TEST_F(OfferViewTest, PowerUpOffersAreFreeOnceThenOnlyTheAdvertAndCloseStartsNothing) {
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
    offer->freeBtn->onClick.Invoke();  // a second tap while it fades takes nothing more
    WaitForFadeOut();
    EXPECT_FALSE(offer);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(button.interactable) << "the power-up did not start";
    EXPECT_FALSE(QvGame::ContextManager::Instance().HaveActiveWindow());
    StepSeconds(c.seconds + 0.5);
    ASSERT_TRUE(button.interactable);

    button.onClick.Invoke();
    offer = TopView<BoosterOfferView>();
    ASSERT_TRUE(offer);
    EXPECT_FALSE(offer->freeBtn->gameObject().activeSelf());
    platform::Button* ads = offer->FindButton(BoosterOfferView::kAdsPath);
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->gameObject().activeSelf());
    EXPECT_EQ(Place(*ads), Place(*offer->freeBtn));
    offer->closeBtn->onClick.Invoke();
    WaitForFadeOut();
    EXPECT_FALSE(offer);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_TRUE(button.interactable) << "closing the offer started the power-up";
  }
}

// The empty wheel cell offers another spin; declining it reports false once the view has gone
// and the wheel stays still. The light behind the picture turns on real time meanwhile.
TEST_F(OfferViewTest, DecliningTheSpinAgainOfferSpinsNothing) {
  scene().SpineFinish(11);
  platform::Ref<OopView> offer = TopView<OopView>();
  ASSERT_TRUE(offer);
  EXPECT_EQ(Time::timeScale, 0.0f);
  float before = offer->yellowLight->localEulerAngles().z;
  StepSeconds(0.5);
  EXPECT_NE(offer->yellowLight->localEulerAngles().z, before);
  offer->closeBtn->onClick.Invoke();
  EXPECT_EQ(Time::timeScale, 0.0f);
  WaitForFadeOut();
  EXPECT_FALSE(offer);
  EXPECT_EQ(Time::timeScale, 1.0f);
  EXPECT_EQ(scene().gameState, GameState::NORMAL);
}

TEST_F(OfferViewTest, TheNoAdvertNoticeClosesAtOnceByEitherButton) {
  for (auto button : {&NoAdsTipsView::okBtn, &NoAdsTipsView::closeBtn}) {
    QvGame::ContextManager::Instance().Push(std::make_shared<QvGame::NoAdsTipsViewContext>());
    platform::Ref<NoAdsTipsView> notice = TopView<NoAdsTipsView>();
    ASSERT_TRUE(notice);
    (notice.get()->*button)->onClick.Invoke();
    EXPECT_FALSE(QvGame::ContextManager::Instance().HaveActiveWindow());
    Step();
    EXPECT_FALSE(notice);
  }
}

}  // namespace

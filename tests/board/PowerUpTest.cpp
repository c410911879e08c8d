/*
 * Plays the two board power-ups, clean board and light a box, from button press to the end of
 * their countdown. Accept pushes the button, takes the free use in the offer on top of the context
 * stack and waits for the offer to fade; the tests then step game time and read the button lock,
 * the countdown label and the board or box state. The durations come from the global config row,
 * so the waits are worked out from it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/BoardBcontroller.h"
#include "core/ContextManager.h"
#include "core/contexts/AnBoxLightViewContext.h"
#include "core/contexts/ClearObstacleViewContext.h"
#include "board/GameWindow.h"
#include "board/BoxItem.h"
#include "core/UIManager.h"
#include "support/BoardFixture.h"
#include "views/BoosterOfferView.h"

using namespace platform;

namespace {

class PowerUpTest : public testing_support::BoardFixture {
 protected:
  static GameWindow& window() { return *GameWindow::Instance(); }
  // Empty slots are skipped. Boxes may be lit already, so the caller compares the count before and
  // after.
  static int LitBoxes() {
    auto& items = boxes().boxItems;
    return static_cast<int>(std::count_if(items.begin(), items.end(), [](auto& b) { return b && b->IsFall(); }));
  }
  // The button opens its offer and the player takes the free use; the power-up starts once the
  // offer has faded out.
  template <class Context>
  void Accept(platform::Button& button) {
    button.onClick.Invoke();
    auto offer = std::dynamic_pointer_cast<Context>(QvGame::ContextManager::Instance().PeekOrNull());
    ASSERT_TRUE(offer) << "the button did not open its offer";
    platform::GameObject* view = QvGame::UIManager::Instance().GetSingleUI(offer->ViewType());
    ASSERT_TRUE(view && view->GetComponent<BoosterOfferView>());
    view->GetComponent<BoosterOfferView>()->freeBtn->onClick.Invoke();
    // The extra 0.05 s carries the clock past the end of the fade, when the power-up starts.
    StepSeconds(QvGame::AlphaChangeView::exitDuration + 0.05);
  }
  static bool BoardShown() {
    BoardBcontroller* board = BoardBcontroller::Instance();
    return board->boardS && board->boardS->activeInHierarchy();
  }
};

// Both power-ups count down whole seconds with an "s" label, keep their button locked while they
// run, and give it back at the end; the clean-board one hides the sliding board meanwhile.
TEST_F(PowerUpTest, CleanBoardHidesTheBoardForItsCountdown) {
  int seconds = GameData::Instance().globalConfigDataList[0].PropCleanTime();
  // The waits below include seconds - 2, which has to be positive.
  ASSERT_GT(seconds, 2);
  ASSERT_TRUE(BoardShown());
  Accept<QvGame::ClearObstacleViewContext>(*window().cleanBoardBtn);
  EXPECT_FALSE(BoardShown());
  EXPECT_FALSE(window().cleanBoardBtn->interactable);
  EXPECT_EQ(window().cleanBoardCodingText->text, std::to_string(seconds) + "s");
  StepSeconds(1.05);
  EXPECT_EQ(window().cleanBoardCodingText->text, std::to_string(seconds - 1) + "s");
  // With 10 seconds this reaches 1.05 + 8 = 9.05 s, still inside the countdown; the next 1.1 s
  // leads to 10.15 s, just past it.
  StepSeconds(seconds - 2);
  EXPECT_FALSE(BoardShown());
  StepSeconds(1.1);
  EXPECT_TRUE(BoardShown());
  EXPECT_TRUE(window().cleanBoardBtn->interactable);
  EXPECT_FALSE(window().cleanBoardCodingText->gameObject().transform().parent()->gameObject().activeSelf());
}

TEST_F(PowerUpTest, LightABoxLightsOneBoxAndLocksItsButtonForItsCountdown) {
  int seconds = GameData::Instance().globalConfigDataList[0].PropLightTime();
  ASSERT_GT(seconds, 1);
  int before = LitBoxes();
  Accept<QvGame::AnBoxLightViewContext>(*window().anBoxLightBtn);
  EXPECT_EQ(LitBoxes(), before + 1);
  EXPECT_FALSE(window().anBoxLightBtn->interactable);
  EXPECT_EQ(window().anBoxLightCodingText->text, std::to_string(seconds) + "s");
  // Checks both sides of the end: half a second before it the button is locked, and 0.1 s after it
  // the button is free.
  StepSeconds(seconds - 0.5);
  EXPECT_FALSE(window().anBoxLightBtn->interactable);
  StepSeconds(0.6);
  EXPECT_TRUE(window().anBoxLightBtn->interactable);
}

}  // namespace

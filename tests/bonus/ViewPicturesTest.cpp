/*
 * Takes the bonus games through their main states at several screen sizes and checks the result by
 * geometry or by pixels. The first fixture opens one game, moves it on by time, taps or direct
 * calls, and measures the buttons after each state. The second reloads the game scene at an
 * unusual shape, renders a frame off screen and samples its sides.
 */
#include <gtest/gtest.h>

#include "bonus/BonusFixture.h"
#include "bonus/FortuneCardView.h"
#include "bonus/LotteryView.h"
#include "bonus/ThrowingEggView.h"
#include "core/UIManager.h"
#include "core/contexts/FortuneCardViewContext.h"
#include "core/contexts/LotteryViewContext.h"
#include "core/contexts/ThrowingEggViewContext.h"
#include "platform/engine/RectTransform.h"
#include "platform/render/Camera.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Application.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"

namespace {

// Each game on a 16:9 and a 19.5:9 phone: every button that shows lies wholly on the screen.
// With PEGDROP_VIEW_PICTURES set, the states are also saved as pictures to look at.
class ViewPicturesTest : public testing_support::BonusFixture, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    BonusFixture::SetUp();
    // Set after the base set-up and before a test opens its view, so the view is laid out for this
    // height while the scene is kept.
    platform::Screen::height = GetParam();
  }
  // An ASSERT in here leaves this function only; the calling test goes on to its next state.
  void Look(const std::string& state) {
    Picture(state + "_" + std::to_string(platform::Screen::width) + "x" + std::to_string(platform::Screen::height));
    for (auto* button : QvGame::UIManager::Instance().Canvas()->gameObject().GetComponentsInChildren<platform::Button>()) {
      auto* rect = dynamic_cast<platform::RectTransform*>(&button->transform());
      ASSERT_NE(rect, nullptr);
      platform::Rect r = rect->rect();
      // Two opposite corners are enough for a button that is not rotated, since they hold its
      // extreme x and y values.
      for (glm::vec2 corner : {r.min(), r.max()}) {
        glm::vec3 screen = platform::Camera::main()->WorldToScreenPoint(rect->TransformPoint(glm::vec3(corner, 0)));
        // One pixel of slack absorbs rounding for buttons that lie flush with an edge.
        EXPECT_GE(screen.x, -1.0f) << state << ": " << button->gameObject().name();
        EXPECT_LE(screen.x, platform::Screen::width + 1.0f) << state << ": " << button->gameObject().name();
        EXPECT_GE(screen.y, -1.0f) << state << ": " << button->gameObject().name();
        EXPECT_LE(screen.y, platform::Screen::height + 1.0f) << state << ": " << button->gameObject().name();
      }
    }
  }
};

TEST_P(ViewPicturesTest, FortuneCards) {
  auto* view = Open<QvGame::FortuneCardViewContext, FortuneCardView>();
  StepSeconds(1.0);
  Look("fortune_1_faces");
  // The states are reached by waiting alone: 4.5 s after opening for this picture, 5.5 s for the
  // tap. A change to the cards' timing has to be followed here.
  StepSeconds(3.5);
  Look("fortune_2_shuffle");
  StepSeconds(1.0);
  TapOn(view->cardList[1]->backTransform->transform());
  StepSeconds(2.0);
  Look("fortune_3_first_pick");
}

TEST_P(ViewPicturesTest, Eggs) {
  auto* view = Open<QvGame::ThrowingEggViewContext, ThrowingEggView>();
  StepSeconds(1.0);
  Look("eggs_1_whole");
  TapOn(view->egglist[4]->transform());
  // 0.6 s is in the middle of the fly. The further 1.5 s make 2.1 s, past the payment at 1.8 s.
  StepSeconds(0.6);
  Look("eggs_2_fly");
  StepSeconds(1.5);
  Look("eggs_3_first_prize");
}

TEST_P(ViewPicturesTest, Lottery) {
  auto* view = Open<QvGame::LotteryViewContext, LotteryView>();
  StepSeconds(1.0);
  Look("lottery_1_main");
  // Pays bubble 0 without an advert, which opens the piece pop-up. The frame stepped afterwards
  // lets the panel settle before it is measured.
  view->AdsCallBack(0);
  Step();
  Look("lottery_2_piece");
  // Each panel is hidden before the next is opened, so that a picture shows one of them at a time.
  view->PuzzleViewRoot->SetActive(false);
  view->ruleRoot->SetActive(true);
  Step();
  Look("lottery_3_rules");
  view->ruleRoot->SetActive(false);
  view->OpenAdressView();
  Step();
  Look("lottery_4_address");
  view->addressRoot->SetActive(false);
  // Nine pieces plus the one paid below complete the set of ten, which brings up the coin panel
  // instead of the piece pop-up.
  view->CoinRow()->SetCount(9);
  view->qiPaoPuzzle[0] = view->CoinRow();
  view->AdsCallBack(0);
  Step();
  Look("lottery_5_coins");
}

INSTANTIATE_TEST_SUITE_P(Screens, ViewPicturesTest, testing::Values(1920, 2340));

// On screens wider than the board column (16:9 in a window, 4:5) the backdrop fills the sides:
// they are not the camera's flat colour.
class WideScreenTest : public testing_support::BonusFixture, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  void SetUp() override {
    BonusFixture::SetUp();
    // The game scene again, made for this screen from its start.
    platform::Screen::width = GetParam().first;
    platform::Screen::height = GetParam().second;
    // Loading again is what applies the size: the scene from the base set-up was built for the
    // earlier screen.
    platform::SceneManager::Instance().LoadScene("Game");
    Step(2);
  }
};

TEST_P(WideScreenTest, TheSidesOfTheBoardShowTheBackdrop) {
  StepSeconds(0.5);
  auto renderer = platform::Renderer::CreateOffscreen(platform::Screen::width, platform::Screen::height);
  ASSERT_TRUE(renderer);
  renderer->RenderFrame();
  const glm::vec4 clear = platform::Camera::main()->backgroundColor;
  // Turns the 0 to 1 colour into the bytes that ReadPixel gives: 0.2 becomes 51.
  const glm::ivec3 flat = glm::ivec3(glm::round(glm::vec3(clear) * 255.0f));
  int flatPixels = 0, looked = 0;
  const int band = platform::Screen::width / 10;
  for (int y = 0; y < platform::Screen::height; y += 7)
    for (int x : {1, band / 2, band, platform::Screen::width - 2, platform::Screen::width - band}) {
      auto pixel = renderer->ReadPixel(x, y);
      ++looked;
      // A pixel counts as flat when all three channels are within 2 of the clear colour, which
      // allows for rounding in the renderer.
      if (glm::all(glm::lessThanEqual(glm::abs(glm::ivec3(pixel.r, pixel.g, pixel.b) - flat), glm::ivec3(2)))) ++flatPixels;
    }
  // Some backdrop pixels may happen to match the colour, so a tenth is tolerated. 1920x1080 gives
  // 155 rows of 5 samples, 775 in all, and fewer than 77 may match.
  EXPECT_LT(flatPixels, looked / 10) << flatPixels << " of " << looked << " side pixels are the camera's flat colour";
}

INSTANTIATE_TEST_SUITE_P(Shapes, WideScreenTest, testing::Values(std::pair{1920, 1080}, std::pair{1080, 1350}, std::pair{1080, 1920}));

}  // namespace

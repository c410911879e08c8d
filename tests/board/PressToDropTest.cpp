// The press on the board: a tap drops one ball, a hold drops one at once and then one more each
// time more than 0.3 s have gathered; a press over the interface, in the 777 round or without
// balls drops nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/BoardFixture.h"
#include "board/GameWindow.h"
#include "core/ContextManager.h"
#include "core/MainButtonKey.h"
#include "core/QvGuideHelper.h"
#include "core/UIManager.h"
#include "core/contexts/ExitViewContext.h"
#include "core/contexts/GetBallViewContext.h"
#include "platform/ui/Button.h"
#include "core/contexts/WinViewContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/EventSystem.h"

namespace {

using testing_support::BoardFixture;

class PressToDropTest : public BoardFixture {
 protected:
  // Holds the pointer down at a pixel for this many frames, then lifts it; the game times at
  // which a ball was spent.
  std::vector<double> Hold(glm::vec2 screen, int frames) {
    PressPixel(screen);
    std::vector<double> drops;
    int count = profile().DragBallCount();
    for (int i = 0; i < frames; ++i) {
      Step();
      for (; count > profile().DragBallCount(); --count) drops.push_back(platform::Time::time);
    }
    Release();
    Step();
    return drops;
  }
  static glm::vec2 DropPoint() { return ScreenOf({0.5f, kDropY}); }
};

// A shower's win view covers the screen for 3 s; the player's held press goes on dropping under it,
// as drops go on during the shower itself.
TEST_F(PressToDropTest, AHeldPressGoesOnDroppingWhileTheWinViewShows) {
  PressPixel(DropPoint());
  Step();
  int afterFirst = profile().DragBallCount();
  QvGame::ContextManager::Instance().Push(std::make_shared<QvGame::WinViewContext>(0, 100));
  StepSeconds(1.5);
  ASSERT_NE(QvGame::ContextManager::Instance().PeekOrNull(), nullptr) << "the win view is still open";
  int dropped = afterFirst - profile().DragBallCount();
  EXPECT_GE(dropped, 4);  // one each time more than 0.3 s gathered
  EXPECT_LE(dropped, 5);
  Release();
  Step();
}

TEST_F(PressToDropTest, ATapDropsExactlyOneBallAndSpendsOne) {
  int before = profile().DragBallCount();
  ASSERT_GT(before, 0);
  Tap({0.5f, kDropY});
  Step(10);
  EXPECT_EQ(LiveBalls().size(), 1u);
  EXPECT_EQ(profile().DragBallCount(), before - 1);
}

TEST_F(PressToDropTest, AHoldDropsAtOnceThenOneMoreEachTimeMoreThanAThirdOfASecondGathered) {
  std::vector<double> drops = Hold(DropPoint(), 90);
  ASSERT_EQ(drops.size(), 5u);  // 1.5 s: at once, then after each gathered 0.3 s and a bit
  for (size_t i = 1; i < drops.size(); ++i) {
    double gap = drops[i] - drops[i - 1];
    EXPECT_GT(gap, GameSceneManager::kDropSpace) << "drop " << i;
    EXPECT_LE(gap, GameSceneManager::kDropSpace + 1.0 / 60 + 1e-4) << "drop " << i;
  }
  EXPECT_EQ(LiveBalls().size(), 5u);
}

TEST_F(PressToDropTest, APressOverTheInterfaceDropsNothingAndStillRestartsTheGathering) {
  platform::Transform& button = GameWindow::Instance()->cleanBoardBtn->transform();
  // The game canvas is drawn by the main camera, so the button has a place on the board too.
  glm::vec2 pixel = ScreenOf(glm::vec2(button.position()));
  // The button lies over the drop area: without it this press would drop.
  ASSERT_NE(platform::Physics2D::OverlapPoint(glm::vec2(button.position()), platform::LayerMask::GetMask({"BallCreat"})),
            nullptr);
  int before = profile().DragBallCount();
  PressPixel(pixel);
  Step();
  ASSERT_TRUE(platform::EventSystem::current().IsPointerOverGameObject());
  EXPECT_EQ(scene().creatBallSpace, 0.0f);  // the first attempt was made, and refused
  std::vector<double> drops = Hold(pixel, 60);
  EXPECT_TRUE(drops.empty());
  EXPECT_EQ(profile().DragBallCount(), before);
  EXPECT_TRUE(LiveBalls().empty());
}

TEST_F(PressToDropTest, InTheSpecialRoundNoBallDropsHoweverLongThePress) {
  scene().gameState = GameState::SPECIAL;
  int before = profile().DragBallCount();
  EXPECT_TRUE(Hold(DropPoint(), 180).empty());
  EXPECT_EQ(profile().DragBallCount(), before);
  EXPECT_TRUE(LiveBalls().empty());
}

TEST_F(PressToDropTest, WithNoBallsLeftAHoldOpensTheBallShopOnce) {
  profile().SetDragBallCount(0);
  EXPECT_TRUE(Hold(DropPoint(), 120).empty());
  auto& views = QvGame::ContextManager::Instance();
  EXPECT_EQ(views.Count(), 1u);
  EXPECT_NE(std::dynamic_pointer_cast<QvGame::GetBallViewContext>(views.PeekOrNull()), nullptr);
  EXPECT_EQ(profile().DragBallCount(), 0);
  EXPECT_TRUE(LiveBalls().empty());
}

TEST_F(PressToDropTest, DropsAreClampedToTheDropRangeAtTheDropHeight) {
  struct Case {
    bool press;  // through the pointer, or asked of the ball controller
    float x, expected;
  };
  const Case cases[] = {{true, 4.9f, 3.4f}, {true, -4.9f, -3.4f}, {true, 1.25f, 1.25f},
                        {false, 5.0f, 3.4f}, {false, -9.0f, -3.4f}, {false, 3.4f, 3.4f}};
  float dropY = balls().creatPos->localPosition().y;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.press ? "press" : "drop") << " at " << c.x);
    std::vector<platform::GameObject*> before = LiveBalls();
    if (c.press) {
      Press({c.x, kDropY});
      Step();
    } else {
      balls().DropCoinBall(c.x);
    }
    std::vector<platform::GameObject*> now = LiveBalls();
    std::erase_if(now, [&](platform::GameObject* ball) { return std::count(before.begin(), before.end(), ball) > 0; });
    ASSERT_EQ(now.size(), 1u);
    platform::Transform& ball = now[0]->transform();
    EXPECT_FLOAT_EQ(ball.localPosition().x, c.expected);
    EXPECT_FLOAT_EQ(ball.localPosition().y, dropY);
    EXPECT_FLOAT_EQ(ball.localScale().x, balls().BallLocalScale.x);
    if (c.press) {
      Release();
      Step();
    }
  }
}

}  // namespace

namespace {

// Space held on the desktop drops as a held press does, at the pointer's column over the board or
// at the board's centre with the pointer elsewhere; with a view open it presses the view's main
// button instead and drops nothing.
class SpaceToDropTest : public PressToDropTest {
 protected:
  // Holds Space for this many frames; the x of each ball dropped meanwhile.
  std::vector<float> HoldSpace(int frames) {
    PressKey(platform::KeyCode::Space);
    std::vector<float> xs;
    int count = profile().DragBallCount();
    for (int i = 0; i < frames; ++i) {
      Step();
      if (count > profile().DragBallCount()) {
        count = profile().DragBallCount();
        for (platform::GameObject* ball : LiveBalls()) xs.push_back(ball->transform().position().x);
        xs.erase(xs.begin(), xs.end() - 1);  // the newest is the last one made
      }
    }
    ReleaseKey(platform::KeyCode::Space);
    Step();
    return xs;
  }
};

TEST_F(SpaceToDropTest, HeldSpaceDropsAtThePointersColumnOrTheBoardsCentre) {
  QvGame::QvGuideHelper::Instance().SkipAll();  // the first step's mask leaves only its hole pressable
  Step();
  struct Case {
    const char* pointer;
    glm::vec2 screen;
    float expectedX;
  } cases[] = {
      {"over the board at x 1.5", ScreenOf({1.5f, kDropY}), 1.5f},
      {"off the screen's top left", {0.0f, 0.0f}, 0.0f},
  };
  for (const Case& c : cases) {
    MovePixel(c.screen);
    Step();
    int before = profile().DragBallCount();
    ASSERT_FALSE(QvGame::ContextManager::Instance().HaveActiveWindow());
    std::vector<float> xs = HoldSpace(90);
    EXPECT_EQ(before - profile().DragBallCount(), 5) << c.pointer << ": at once, then every 0.3 s";
    ASSERT_FALSE(xs.empty()) << c.pointer;
    EXPECT_NEAR(xs.front(), c.expectedX, 0.05f) << c.pointer;
    int after = profile().DragBallCount();
    Step(60);
    EXPECT_EQ(profile().DragBallCount(), after) << c.pointer << ": the release stops the drops";
    StepUntilBoardEmpty(30);
  }
}

TEST_F(SpaceToDropTest, WithAViewOpenSpaceOrEnterPressesItsMainButtonAndDropsNothing) {
  for (platform::KeyCode key : {platform::KeyCode::Space, platform::KeyCode::Return}) {
    bool confirmed = false;
    QvGame::ContextManager::Instance().Push<QvGame::ExitViewContext>("Leave?", [&confirmed] { confirmed = true; });
    Step(60);  // the view's entrance
    auto* root = QvGame::UIManager::Instance().GetSingleUI(QvGame::ContextManager::Instance().PeekOrNull()->ViewType());
    platform::Button* main = QvGame::MainButtonKey::MainButtonOf(*root);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->gameObject().name(), "okBtn") << "the larger of OK and the close cross";
    int before = profile().DragBallCount();
    PressKey(key);
    Step(20);
    ReleaseKey(key);
    Step(60);
    EXPECT_TRUE(confirmed) << "the key did not press OK";
    EXPECT_EQ(profile().DragBallCount(), before);
    EXPECT_TRUE(LiveBalls().empty()) << "the key dropped a ball under the view";
    QvGame::ContextManager::Instance().Clear();
  }
}

}  // namespace

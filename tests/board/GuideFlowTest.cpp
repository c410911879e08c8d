#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "support/BoardFixture.h"
#include "board/GameWindow.h"
#include "core/QvGuideConfig.h"
#include "core/QvGuideHelper.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "widgets/CutoutMask.h"

using QvGame::QvGuideHelper;

namespace {

// The guide of the real game scene, played with the pointer.
class GuideFlowTest : public testing_support::BoardFixture {
 protected:
  static QvGame::QvGuideConfig* Guide() { return QvGuideHelper::Instance().GuideConfig(); }

  // The step whose explanation is on the screen, -1 when none.
  static int ShownStep() {
    QvGame::QvGuideConfig* guide = Guide();
    if (!guide || !guide->gameObject().activeSelf()) return -1;
    QvGame::QvGuideObject* step = guide->guideObject();
    return step && step->showObject && step->showObject->activeSelf() ? guide->currentGuideIndex : -1;
  }
  static glm::vec2 ScreenOfObject(const platform::Transform& t) { return ScreenOf(glm::vec2(t.position())); }

  void PressAt(glm::vec2 screen) {
    PressPixel(screen);
    Step();
    Release();
    Step();
  }
  void PressNext() {
    QvGame::QvGuideObject* step = Guide()->guideObject();
    ASSERT_TRUE(step && step->nextButton);
    PressAt(ScreenOfObject(step->nextButton->transform()));
  }
  // The game starts again on the stored preferences.
  void Restart() {
    platform::Prefs::Save();
    platform::Prefs::Open(platform::Prefs::File());
    platform::SceneManager::Instance().LoadScene("Game");
    Step(3);
  }
};

TEST_F(GuideFlowTest, ANewPlayerIsGuidedOnceThroughTheBoardsControlsAndTheGuideButtonShowsItAgain) {
  Step();
  EXPECT_EQ(platform::Prefs::GetInt("isGuideReset"), 1);
  EXPECT_EQ(platform::Prefs::GetInt("guide"), INT_MAX);
  // Each step opens the screen over its control: the drop area, the boxes, the two power-ups.
  const char* targets[] = {"guideDrop", "guideBoxes", "guideClean", "guideLight"};
  for (int i = 0; i < 4; ++i) {
    ASSERT_EQ(ShownStep(), i);
    platform::GameObject* target = platform::GameObject::FindWithTag(targets[i]);
    ASSERT_NE(target, nullptr) << targets[i];
    CutoutMask& mask = *Guide()->mask;
    EXPECT_NEAR(mask.target->position().x, target->transform().position().x, 0.01f) << i;
    EXPECT_NEAR(mask.target->position().y, target->transform().position().y, 0.01f) << i;
    EXPECT_FALSE(mask.raycastFilter(ScreenOfObject(target->transform()))) << i;
    PressNext();
  }
  EXPECT_EQ(ShownStep(), -1);
  EXPECT_FALSE(QvGuideHelper::Instance().IsGuideOn());
  EXPECT_EQ(platform::Prefs::GetInt("guide", -1), 0);

  Restart();
  EXPECT_FALSE(QvGuideHelper::Instance().IsGuideOn());
  ASSERT_NE(GameWindow::Instance(), nullptr);
  PressAt(ScreenOfObject(GameWindow::Instance()->guideBtn->transform()));
  Step();
  EXPECT_EQ(ShownStep(), 0);
  PressNext();
  EXPECT_EQ(ShownStep(), 1);
}

TEST_F(GuideFlowTest, AGuideLeftHalfWayIsNotShownAgainAfterARestart) {
  Step();
  PressNext();
  ASSERT_EQ(ShownStep(), 1);
  Restart();
  Step(10);
  EXPECT_EQ(ShownStep(), -1);
  EXPECT_EQ(platform::Prefs::GetInt("guide"), INT_MAX);
}

TEST_F(GuideFlowTest, WhileAStepIsShownOnlyItsControlTakesPresses) {
  Step();
  ASSERT_EQ(ShownStep(), 0);
  // The drop area is open: a tap there drops a ball.
  int balls = profile().DragBallCount();
  Tap({0, kDropY});
  EXPECT_EQ(profile().DragBallCount(), balls - 1);
  // The settings button lies outside the cut-out: the mask takes the press.
  glm::vec2 settings = ScreenOfObject(GameWindow::Instance()->settingBtn->transform());
  EXPECT_EQ(platform::EventSystem::current().RaycastTop(settings), &Guide()->mask->gameObject());
  PressNext();
  // Over the boxes, a tap on the drop area is caught too.
  EXPECT_EQ(platform::EventSystem::current().RaycastTop(ScreenOf({0, kDropY})), &Guide()->mask->gameObject());
}

}  // namespace

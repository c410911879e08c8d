/*
 * Checks what the back key does with nothing open, with the leave offer showing and with a simple
 * dialog on top. Back() sets a flag that the input hook turns into one Escape press in the next
 * frame. The tests then read the outcome from the size of the view stack, the views' static
 * instances and the quit flag.
 */
#include <gtest/gtest.h>

#include "core/ContextManager.h"
#include "core/QvGameFramework.h"
#include "core/Runtime.h"
#include "core/UIManager.h"
#include "core/contexts/SimpleDialogViewContext.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/input/Input.h"
#include "support/EngineFixture.h"
#include "views/ExitView.h"
#include "views/SimpleDialogView.h"

using namespace platform;
using namespace QvGame;

namespace {

class BackKeyTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameObject* root = GameObject::Create("UIRoot", nullptr, true);
    root->set_tag("UIRoot");
    root->AddComponent<Canvas>();
    UIManager::Instance().Init();
    Runtime::UseInput([this] {
      Input::BeginFrame();
      if (pressBack) Input::KeyDown(KeyCode::Escape);
      // Cleared every frame, so one Back() is a press in a single frame and not a held key.
      pressBack = false;
    });
    QvGameFramework::Instance();
  }
  void Back() {
    pressBack = true;
    Step();
  }
  bool pressBack = false;
};

TEST_F(BackKeyTest, BackOffersToLeaveOnceAndConfirmingQuits) {
  Back();
  ASSERT_NE(ExitView::Instance(), nullptr);
  EXPECT_EQ(ContextManager::Instance().Count(), 1u);
  Back();  // a second offer is refused by the view stack
  EXPECT_EQ(ContextManager::Instance().Count(), 1u);
  StepSeconds(0.5);
  ASSERT_TRUE(ExitView::Instance()->okBtn);
  EXPECT_FALSE(ExitView::Instance()->messageText->text.empty());
  ExitView::Instance()->okBtn->onClick.Invoke();
  // Quitting shows only as a flag here, so the test process lives on to check it.
  EXPECT_TRUE(Application::quitRequested);
}

TEST_F(BackKeyTest, CancelClosesTheOffer) {
  Back();
  StepSeconds(0.5);
  ASSERT_NE(ExitView::Instance(), nullptr);
  ExitView::Instance()->cancelBtn->onClick.Invoke();
  // Sixty frames give the view time to close before its instance is checked.
  StepSeconds(1);
  EXPECT_EQ(ExitView::Instance(), nullptr);
  EXPECT_EQ(ContextManager::Instance().Count(), 0u);
  EXPECT_FALSE(Application::quitRequested);
}

TEST_F(BackKeyTest, WithASimpleDialogOpenBackOnlyClosesIt) {
  ContextManager::Instance().Push(std::make_shared<SimpleDialogViewContext>("Sure?", [] {}));
  Step();
  ASSERT_NE(SimpleDialogView::Instance(), nullptr);
  Back();
  Step();
  EXPECT_EQ(SimpleDialogView::Instance(), nullptr);
  // Together with the empty stack, this shows that the one press was spent on the dialog and did
  // not also open the leave offer.
  EXPECT_EQ(ExitView::Instance(), nullptr);
  EXPECT_EQ(ContextManager::Instance().Count(), 0u);
}

}  // namespace

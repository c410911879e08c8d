// On a landscape screen the full-page views are laid out in the board's column, as on the phone
// they were made for, instead of being stretched over the whole width.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "ViewFlowFixture.h"
#include "core/ContextManager.h"
#include "core/UIManager.h"
#include "core/contexts/LotteryViewContext.h"
#include "core/contexts/PaypalViewContext.h"
#include "core/contexts/RecordViewContext.h"
#include "core/contexts/ThrowingEggViewContext.h"
#include "platform/engine/Application.h"
#include "platform/ui/Canvas.h"

namespace {

class LandscapeViewsTest : public testing_support::ViewFlowFixture {
 protected:
  glm::ivec2 ScreenSize() const override { return {1920, 1080}; }

  // The screen rectangle of the page behind the view on top.
  static std::optional<platform::Rect> PageOfTopView() {
    auto context = QvGame::ContextManager::Instance().PeekOrNull();
    platform::GameObject* view = context ? QvGame::UIManager::Instance().GetSingleUI(context->ViewType()) : nullptr;
    platform::Transform* page = view ? view->transform().Find("bg") : nullptr;
    if (!page || !page->gameObject().rectTransform()) return std::nullopt;
    return platform::Canvas::ScreenRect(*page->gameObject().rectTransform());
  }
};

TEST_F(LandscapeViewsTest, FullPageViewsFillTheBoardsColumn) {
  SetCashOut(true);
  // The board shows the design's 19.2 units of height: its column is 9/16 of the screen's height.
  const float column = platform::Screen::height * 9.0f / 16.0f;
  const float left = (platform::Screen::width - column) / 2;
  struct Case {
    const char* name;
    std::shared_ptr<QvGame::BaseContext> context;
  } cases[] = {
      {"PaypalView", std::make_shared<QvGame::PaypalViewContext>()},
      {"RecordView", std::make_shared<QvGame::RecordViewContext>()},
      {"LotteryView", std::make_shared<QvGame::LotteryViewContext>()},
      {"ThrowingEggView", std::make_shared<QvGame::ThrowingEggViewContext>()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QvGame::ContextManager::Instance().Push(c.context);
    StepSeconds(1);
    std::optional<platform::Rect> page = PageOfTopView();
    ASSERT_TRUE(page);
    EXPECT_NEAR(page->width, column, 1.0f);
    EXPECT_NEAR(page->x, left, 1.0f);
    EXPECT_NEAR(page->height, platform::Screen::height, 1.0f);
    while (QvGame::ContextManager::Instance().HaveActiveWindow()) QvGame::ContextManager::Instance().Pop();
    StepSeconds(1);
  }
}

}  // namespace

// The wheel's prize announcement closes itself after a few seconds, and only itself: a view the
// player opened over it in the meantime stays, and the next prize is announced again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/WinView.h"
#include "core/ContextManager.h"
#include "core/contexts/ExitViewContext.h"
#include "core/contexts/SettingViewContext.h"
#include "core/contexts/TipsViewContext.h"
#include "core/contexts/WinViewContext.h"
#include "support/BoardFixture.h"

namespace {

using QvGame::ContextManager;
using Names = std::vector<std::string>;

class WinViewTest : public testing_support::BoardFixture {
 protected:
  static Names OpenViews() { return ContextManager::Instance().OpenViewNames(); }
};

struct Opener {
  const char* view;
  std::function<std::shared_ptr<QvGame::BaseContext>()> context;
};

TEST_F(WinViewTest, ItsTimerClosesOnlyTheWinViewWhateverWasOpenedOverIt) {
  const std::vector<Opener> openers = {
      {"SettingView", [] { return std::make_shared<QvGame::SettingViewContext>(); }},
      {"TipsView", [] { return std::make_shared<QvGame::TipsViewContext>(); }},
      // What the back key opens.
      {"ExitView", [] { return std::make_shared<QvGame::ExitViewContext>("Leave?", [] {}); }},
  };
  auto& views = ContextManager::Instance();
  for (const Opener& opener : openers) {
    SCOPED_TRACE(opener.view);
    views.Push(std::make_shared<QvGame::WinViewContext>(0, 100));
    StepSeconds(1);
    views.Push(opener.context());
    ASSERT_EQ(OpenViews(), (Names{"WinView", opener.view}));
    StepSeconds(WinView::kShowTime);
    EXPECT_EQ(OpenViews(), Names{opener.view}) << "the win view's timer closed the wrong view";
    views.Pop();
    StepSeconds(1);
    ASSERT_TRUE(OpenViews().empty());
    // The next prize is announced, not refused as a second win view.
    views.Push(std::make_shared<QvGame::WinViewContext>(1, 25));
    EXPECT_EQ(OpenViews(), Names{"WinView"});
    StepSeconds(WinView::kShowTime + 0.5);
    EXPECT_TRUE(OpenViews().empty());
  }
}

}  // namespace

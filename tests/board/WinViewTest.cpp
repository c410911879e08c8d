// The wheel's prize announcement closes itself after a few seconds, and only itself: a view the
// player opened over it in the meantime stays, and the next prize is announced again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/WinView.h"
#include "core/AudioManager.h"
#include "core/ContextManager.h"
#include "core/contexts/ExitViewContext.h"
#include "core/contexts/SettingViewContext.h"
#include "core/contexts/TipsViewContext.h"
#include "core/contexts/WinViewContext.h"
#include "platform/engine/Time.h"
#include "platform/sdk/TestAdNetwork.h"
#include "services/PluginManager.h"
#include "support/BoardFixture.h"

namespace {

using QvGame::ContextManager;
using Names = std::vector<std::string>;

class WinViewTest : public testing_support::BoardFixture {
 protected:
  static Names OpenViews() { return ContextManager::Instance().OpenViewNames(); }
  static platform::TestAdNetwork& Ads() { return dynamic_cast<platform::TestAdNetwork&>(platform::AdNetwork::Instance()); }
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
    Ads().CloseShowing();  // the interstitial asked for as the win view closed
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


// An interstitial over the board stands the game still: the ball in flight, the win view's timer
// and the music wait until the player is back.
TEST_F(WinViewTest, UnderAnInterstitialTheBoardAndTheWinViewWait) {
  StepSeconds(3);  // the interstitials have loaded
  Tap({0.5f, kDropY});
  StepSeconds(0.3);
  ASSERT_EQ(LiveBalls().size(), 1u);
  ContextManager::Instance().Push(std::make_shared<QvGame::WinViewContext>(0, 100));
  StepSeconds(1);
  PluginManager::Instance().RequestInterstitial(AdsPosition::GameMiddle);
  ASSERT_TRUE(Ads().IsShowingAd());
  platform::GameObject* ball = LiveBalls().front();
  glm::vec3 at = ball->transform().position();
  double gameTime = platform::Time::time;
  StepSeconds(WinView::kShowTime + 1);
  EXPECT_EQ(ball->transform().position(), at);
  EXPECT_EQ(platform::Time::time, gameTime);
  EXPECT_EQ(OpenViews(), Names{"WinView"}) << "its timer waits under the advert";
  EXPECT_FALSE(QvGame::AudioManager::Instance()->MusicPlaying());
  Ads().CloseShowing();
  StepSeconds(0.5);
  EXPECT_NE(ball->transform().position(), at);
  EXPECT_TRUE(QvGame::AudioManager::Instance()->MusicPlaying());
  EXPECT_EQ(OpenViews(), Names{"WinView"});
  StepSeconds(2);  // 2 of its 3 s were left
  EXPECT_TRUE(OpenViews().empty());
}

}  // namespace

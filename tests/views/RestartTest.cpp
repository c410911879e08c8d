// A player who leaves the game while a view stands open comes back to a game that plays: a start
// of the game in the same process is what a new process would be, and a view that stopped the
// board lets it go when it is destroyed with its scene.
#include <functional>
#include <memory>

#include "core/ContextManager.h"
#include "core/contexts/AnBoxLightViewContext.h"
#include "core/contexts/ClearObstacleViewContext.h"
#include "core/contexts/CollectionViewContext.h"
#include "core/contexts/FortuneCardViewContext.h"
#include "core/contexts/GetAmazonCardViewContext.h"
#include "core/contexts/GetBallViewContext.h"
#include "core/contexts/GetFruitViewContext.h"
#include "core/contexts/InstructionViewContext.h"
#include "core/contexts/OopViewContext.h"
#include "core/contexts/PaypalViewContext.h"
#include "core/contexts/RateViewContext.h"
#include "core/contexts/ThrowingEggViewContext.h"
#include "core/contexts/WinViewContext.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/TimeScaleHold.h"
#include "views/ViewFixture.h"

namespace views_test {
namespace {

using QvGame::BaseContext;

struct OpenView {
  const char* name;
  std::function<std::shared_ptr<BaseContext>()> context;
};

const OpenView kViews[] = {
    {"spin again", [] { return std::make_shared<QvGame::OopViewContext>([](bool) {}); }},
    {"ball shop", [] { return std::make_shared<QvGame::GetBallViewContext>(); }},
    {"rating", [] { return std::make_shared<QvGame::RateViewContext>(); }},
    {"fortune card", [] { return std::make_shared<QvGame::FortuneCardViewContext>(); }},
    {"eggs", [] { return std::make_shared<QvGame::ThrowingEggViewContext>(); }},
    {"box light offer", [] { return std::make_shared<QvGame::AnBoxLightViewContext>([] {}); }},
    {"clear obstacle offer", [] { return std::make_shared<QvGame::ClearObstacleViewContext>([] {}); }},
    {"cash-out", [] { return std::make_shared<QvGame::PaypalViewContext>(); }},
    {"fruit collection", [] { return std::make_shared<QvGame::CollectionViewContext>(); }},
    {"instructions", [] { return std::make_shared<QvGame::InstructionViewContext>(); }},
    {"fruit reward", [] { return std::make_shared<QvGame::GetFruitViewContext>(); }},
    {"gift card reward", [] { return std::make_shared<QvGame::GetAmazonCardViewContext>(); }},
    {"win", [] { return std::make_shared<QvGame::WinViewContext>(0, 100); }},
};

class RestartTest : public ViewFixture {
 protected:
  // Drops one ball and plays until the board is empty again and its payout has flown in, in real
  // time (a stopped board would never empty); whether the player earned coins or dollars by it.
  bool EarnsFromOneBall() {
    int coins = profile().Coin();
    float dollars = profile().Dollar();
    Tap({0.5f, kDropY});
    double end = platform::Time::unscaledTime + 20;
    while (balls().LiveBallCount() > 0 && platform::Time::unscaledTime < end) Step();
    StepSeconds(4);  // a payout flies for 3.3 s
    return profile().Coin() > coins || profile().Dollar() > dollars;
  }
};

TEST_F(RestartTest, APlayerWhoLeftWithAViewOpenEarnsInTheNextStart) {
  for (const OpenView& view : kViews) {
    QvGame::ContextManager::Instance().Push(view.context());
    Settle();
    ASSERT_NE(QvGame::ContextManager::Instance().PeekOrNull(), nullptr) << view.name;
    int coins = profile().Coin();
    RestartGame();
    EXPECT_EQ(profile().Coin(), coins) << "the data folder is kept";
    EXPECT_EQ(QvGame::ContextManager::Instance().PeekOrNull(), nullptr) << view.name;
    EXPECT_EQ(platform::Time::timeScale, 1.0f) << view.name;
    EXPECT_TRUE(EarnsFromOneBall()) << "after leaving with the " << view.name << " view open";
  }
}

TEST_F(RestartTest, AStoppingViewDestroyedWithItsSceneLetsTheBoardGo) {
  for (const OpenView& view : kViews) {
    QvGame::ContextManager::Instance().Push(view.context());
    Settle();
    // The scene goes without the views' exits, as a scene change takes them.
    QvGame::ContextManager::Instance().Clear();
    platform::SceneManager::Instance().LoadScene("Game");
    Step(2);
    EXPECT_EQ(platform::TimeScaleHold::Holders(), 0) << view.name;
    EXPECT_EQ(platform::Time::timeScale, 1.0f) << view.name;
    EXPECT_TRUE(EarnsFromOneBall()) << "after the " << view.name << " view went with its scene";
  }
}

}  // namespace
}  // namespace views_test

// Ball supply: a new player's first drops are free dollar balls while the balance stays below
// 50 dollars; the prize showers drop their balls one every 0.1 s (the 777 round a row every
// 0.3 s), count down on the prize counter and finish on time; every ball of a shower lands.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "support/BoardFixture.h"
#include "board/BoardBcontroller.h"
#include "board/GameWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Time.h"

namespace {

using testing_support::BoardFixture;
using testing_support::LogCapture;

class BallControllerTest : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    // The board alone: boxes lit by the shower start no spin, so no other balls join in.
    scene().wheelController = nullptr;
  }
  // The tag of the ball the next coin drop puts on the board.
  std::string DropTag() {
    std::vector<platform::GameObject*> before = LiveBalls();
    balls().DropCoinBall(0.0f);
    for (platform::GameObject* ball : LiveBalls())
      if (std::count(before.begin(), before.end(), ball) == 0) return ball->tag();
    return "";
  }
};

TEST_F(BallControllerTest, FreeDollarBallsWhileTheKeyLastsAndTheBalanceIsBelowFifty) {
  struct Case {
    std::optional<int> freeDollarBall;
    float dollar;
    std::vector<std::string> tags;
    int keyAfter;
  };
  const Case cases[] = {
      {std::nullopt, 0.0f, {"dollar", "dollar", "dollar"}, 47},  // a new player has 50
      {1, 49.99f, {"dollar", "coin", "coin"}, 0},
      {5, 50.0f, {"coin", "coin", "coin"}, 5},
      {0, 0.0f, {"coin", "coin", "coin"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "freeDollarBall " << c.freeDollarBall.value_or(-1) << ", dollar " << c.dollar);
    if (c.freeDollarBall)
      platform::Prefs::SetInt(BallController::kFreeDollarBallKey, *c.freeDollarBall);
    else
      platform::Prefs::DeleteKey(BallController::kFreeDollarBallKey);
    profile().SetDollar(c.dollar);
    std::vector<std::string> tags;
    for (size_t i = 0; i < c.tags.size(); ++i) tags.push_back(DropTag());
    EXPECT_EQ(tags, c.tags);
    EXPECT_EQ(platform::Prefs::GetInt(BallController::kFreeDollarBallKey, -1), c.keyAfter);
  }
}

TEST_F(BallControllerTest, ShowersCountDownFinishOnTimeAndEveryBallLands) {
  enum class Kind { Coin, Dollar, Round777 };
  struct Case {
    Kind kind;
    int count;  // balls, or rows of the 777 round
    double seconds;
    int balls;
  };
  const Case cases[] = {{Kind::Coin, 25, 2.5, 25}, {Kind::Dollar, 50, 5.0, 50}, {Kind::Round777, 10, 6.0, 100}};
  GameWindow& window = *GameWindow::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "shower " << static_cast<int>(c.kind) << " of " << c.count);
    LogCapture log;
    double start = platform::Time::time, finished = -1;
    auto finish = [&finished] { finished = platform::Time::time; };
    std::string shown = window.prizeCountShowCount->text;
    std::vector<std::string> counted;
    if (c.kind == Kind::Coin) balls().GetPrizeCoinBall(c.count, finish);
    if (c.kind == Kind::Dollar) balls().GetPrizeDollarBall(c.count, finish);
    if (c.kind == Kind::Round777) {
      BoardBcontroller::Instance()->BoardAndObstacleClean();  // as the round clears the board
      balls().GetPrize777(c.count, finish);
    }
    while (finished < 0 && platform::Time::time - start < c.seconds + 1) {
      if (window.prizeCountShowCount->text != shown) counted.push_back(shown = window.prizeCountShowCount->text);
      Step();
    }
    EXPECT_GE(finished - start, c.seconds - 1e-4);
    EXPECT_LE(finished - start, c.seconds + 1.0 / 60 + 1e-4);
    if (c.kind != Kind::Round777) {
      std::vector<std::string> expected;
      for (int left = c.count - 1; left >= 0; --left) expected.push_back(std::to_string(left));
      EXPECT_EQ(counted, expected);
      bool coins = c.kind == Kind::Coin;
      EXPECT_EQ(window.prizeCountShowIconCoin->gameObject().activeSelf(), coins);
      EXPECT_EQ(window.prizeCountShowIconDollar->gameObject().activeSelf(), !coins);
    } else {
      EXPECT_TRUE(counted.empty());  // the 777 round has no counter
    }
    StepSeconds(1);
    EXPECT_FLOAT_EQ(window.prizeCountShow->anchoredPosition.x, GameWindow::kPrizeCountHidden);  // slid out at 0
    EXPECT_LT(StepUntilBoardEmpty(20), 20) << "balls stuck on the board";
    StepSeconds(3.4);  // the last payouts arrive
    EXPECT_EQ(log.Count("credit "), c.balls);
    BoardBcontroller::Instance()->BoardAndObstacleShow();
  }
}

TEST_F(BallControllerTest, ThePrizeCounterSlidesInWhileAShowerRuns) {
  GameWindow& window = *GameWindow::Instance();
  ASSERT_FLOAT_EQ(window.prizeCountShow->anchoredPosition.x, GameWindow::kPrizeCountHidden);
  balls().GetPrizeCoinBall(25, nullptr);
  StepSeconds(1);
  EXPECT_NEAR(window.prizeCountShow->anchoredPosition.x, GameWindow::kPrizeCountShown, 1.0f);
}

}  // namespace

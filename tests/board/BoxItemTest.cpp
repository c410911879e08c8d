// The boxes: a ball pays the box's multiplier in coins or cents when its flight arrives, 3.3 s
// after it fell in, and the box draws its next multiplier; a ball touching two boxes at once
// pays once; the ninth lit box starts exactly one spin, and the first spin's 777 round leaves
// no ball on the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "support/BoardFixture.h"
#include "board/BoardBcontroller.h"
#include "board/GameWindow.h"
#include "board/PayoutEffect.h"
#include "core/PoolObject.h"
#include "core/ResourceManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"

namespace {

using testing_support::BoardFixture;
using testing_support::LogCapture;

class BoxItemTest : public BoardFixture {
 protected:
  // A still ball of the template at a world point.
  platform::GameObject& PlaceBall(const char* path, glm::vec2 world) {
    platform::GameObject* ball = QvGame::ResourceManager::Instance().GetObjectFromPool(path, true, 10);
    ball->transform().SetParent(balls().balls.get(), true);
    ball->transform().set_position(glm::vec3(world, 0.0f));
    return *ball;
  }
  BoxItem& Box(int index) { return *boxes().boxItems.at(static_cast<size_t>(index)); }
  // Lights every box that is not lit yet, one after the other, as the power-up does.
  void LightAllBoxes() {
    for (size_t i = 0; i < boxes().boxItems.size(); ++i) boxes().LetAnBoxLight();
  }
};

TEST_F(BoxItemTest, ABallPaysTheMultiplierWhenItsFlightArrivesAndTheBoxDrawsAnother) {
  struct Case {
    const char* ball;
    int coins;
    float dollars;
  };
  // 7 is no multiplier of the slot table, so a redraw always shows another.
  const Case cases[] = {{BallController::kCoinBall, 7, 0.0f}, {BallController::kDollarBall, 0, 0.07f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ball);
    BoxItem& box = Box(2);  // not lit at the start
    box.SetIsFall(false);
    box.bs = 7;
    int coins = profile().Coin();
    float dollars = profile().Dollar();
    glm::vec3 at = box.transform().position();
    auto* pooled = PlaceBall(c.ball, {at.x, at.y + 0.7f}).GetComponent<QvGame::PoolObject>();
    double entered = -1;
    for (int frame = 0; frame < 60 && entered < 0; ++frame) {
      Step();
      if (pooled->isPooled) entered = platform::Time::time;
    }
    ASSERT_GE(entered, 0) << "the ball never reached the box";
    EXPECT_NE(box.bs, 7);
    EXPECT_EQ(box.bsText->text, "x" + std::to_string(box.bs));
    EXPECT_TRUE(box.IsFall());
    double credited = -1;
    while (credited < 0 && platform::Time::time - entered < 5) {
      Step();
      if (profile().Coin() != coins || profile().Dollar() != dollars) credited = platform::Time::time;
    }
    EXPECT_NEAR(credited - entered, 3.3, 1.0 / 60 + 1e-4);
    EXPECT_EQ(profile().Coin() - coins, c.coins);
    EXPECT_NEAR(profile().Dollar() - dollars, c.dollars, 1e-5);
  }
}

// A payout that would pass the int range keeps the largest balance; a cent credit lands on the
// cent, so the record file holds 9.78 and not 9.780001.
TEST_F(BoxItemTest, PayoutsNeitherWrapTheCoinsNorDriftTheDollars) {
  BoxItem& box = Box(2);
  box.bs = 200;
  profile().SetCoin(2147483640);
  PlaceBall(BallController::kCoinBall, {box.transform().position().x, box.transform().position().y + 0.7f});
  StepSeconds(4.5);
  EXPECT_EQ(profile().Coin(), std::numeric_limits<int>::max());

  box.bs = 1;
  profile().SetDollar(9.77f);
  PlaceBall(BallController::kDollarBall, {box.transform().position().x, box.transform().position().y + 0.7f});
  StepSeconds(4.5);
  EXPECT_EQ(profile().Dollar(), 9.78f);
  EXPECT_EQ(profile().StoredJson().at("dollar").dump(), "9.78");
}

// A shower pays dozens of balls within a second or two: only a few payout texts show at a time,
// so they stay readable, and every payout is still credited.
TEST_F(BoxItemTest, ManyPayoutsAtOnceShowOnlyAFewTextsAndAllArrive) {
  LogCapture log;
  GameWindow& window = *GameWindow::Instance();
  platform::Transform& box = Box(4).transform();
  int coins = profile().Coin();
  for (int i = 0; i < 30; ++i) window.AddCoin(2, box);
  int most = 0;
  for (int frame = 0; frame < 4 * 60; ++frame) {
    Step();
    int shown = 0;
    for (platform::Transform* child : window.transform().parent()->children())
      if (platform::Transform* text = child->Find("Text"))
        if (child->gameObject().activeSelf() && text->gameObject().activeSelf()) ++shown;
    EXPECT_EQ(shown, window.PayoutTextsShown());
    most = std::max(most, shown);
  }
  EXPECT_EQ(most, GameWindow::kLegiblePayoutTexts);
  EXPECT_EQ(profile().Coin() - coins, 60);
  EXPECT_EQ(window.PayoutTextsShown(), 0);
}

// A flight goes back to its pool when it arrives and the next payout takes the same one again: it
// must show that payout's text and hide its icon and sparks anew, whatever the last flight left.
TEST_F(BoxItemTest, AFlightTakenAgainFromItsPoolShowsEachStepOfTheNewPayout) {
  GameWindow& window = *GameWindow::Instance();
  platform::Transform& box = Box(4).transform();
  auto flying = [&]() -> PayoutEffect* {
    for (platform::Transform* child : window.transform().parent()->children())
      if (auto* effect = child->gameObject().GetComponent<PayoutEffect>(); effect && child->gameObject().activeSelf())
        return effect;
    return nullptr;
  };
  window.AddCoin(5, box);
  PayoutEffect* first = flying();
  ASSERT_NE(first, nullptr);
  StepSeconds(3.5);
  ASSERT_EQ(flying(), nullptr) << "the first flight went back to its pool";
  window.AddCoin(7, box);
  PayoutEffect* again = flying();
  ASSERT_EQ(again, first) << "the pool hands out the flight it got back";
  const struct {
    double at;  // seconds since the payout
    bool text, sparks, icon;
  } steps[] = {{0.1, true, false, false}, {1.1, false, true, false}, {3.1, false, false, true}};
  double now = 0;
  for (const auto& step : steps) {
    StepSeconds(step.at - now);
    now = step.at;
    SCOPED_TRACE(testing::Message() << step.at << " s");
    ASSERT_EQ(flying(), again);
    EXPECT_EQ(again->text->activeSelf(), step.text);
    EXPECT_EQ(again->coin.sparks->activeSelf(), step.sparks);
    EXPECT_EQ(again->coin.icon->activeSelf(), step.icon);
    if (step.text) {
      EXPECT_EQ(again->label->text, "+7");
    }
    if (!step.icon) {
      EXPECT_EQ(again->coin.icon->transform().localScale(), glm::vec3(0.8f));
      EXPECT_EQ(again->coin.iconImage->color.a, 1.0f);
    } else {
      EXPECT_LT(again->coin.iconImage->color.a, 1.0f) << "the arrived icon fades";
    }
  }
  StepSeconds(0.3);
  EXPECT_EQ(flying(), nullptr);
}

// A payout pops up a little above its box, leaving the box's multiplier readable, and its pop runs
// on real time: a view that holds the board's time right after the payout does not keep it large.
TEST_F(BoxItemTest, APayoutPopsSlightlyAboveItsBoxAndNeverStaysLargeUnderAPause) {
  GameWindow& window = *GameWindow::Instance();
  platform::Transform& box = Box(4).transform();
  window.AddCoin(5, box);
  PayoutEffect* flight = nullptr;
  for (platform::Transform* child : window.transform().parent()->children())
    if (auto* effect = child->gameObject().GetComponent<PayoutEffect>(); effect && child->gameObject().activeSelf()) flight = effect;
  ASSERT_NE(flight, nullptr);
  platform::Camera* camera = platform::Camera::main();
  ASSERT_NE(camera, nullptr);
  const float boxY = camera->WorldToScreenPoint(box.position()).y;
  const float flightY = camera->WorldToScreenPoint(flight->transform().position()).y;
  EXPECT_GE(flightY - boxY, 80.0f) << "the payout starts over the box's label";
  Step();
  platform::Time::timeScale = 0;  // a view opens that holds the board
  float largest = 0;
  for (int frame = 0; frame < 40; ++frame) {
    Step();
    largest = std::max(largest, flight->transform().localScale().x);
  }
  EXPECT_LE(largest, GameWindow::kPayoutPopScale + 0.01f);
  EXPECT_FLOAT_EQ(flight->transform().localScale().x, 1.0f);
  platform::Time::timeScale = 1;
}

// A flight back in its pool waits hidden in the window's layer; taken again it must be drawn over
// the flights still in the air, as a flight newly put into the layer would.
TEST_F(BoxItemTest, AFlightTakenAgainIsDrawnOverThoseStillFlying) {
  GameWindow& window = *GameWindow::Instance();
  platform::Transform& layer = *window.transform().parent();
  platform::Transform& box = Box(4).transform();
  auto newest = [&]() -> platform::Transform* {
    const auto& children = layer.children();
    return children.empty() ? nullptr : children.back();
  };
  window.AddCoin(1, box);
  platform::Transform* first = newest();
  StepSeconds(0.5);
  window.AddCoin(2, box);
  platform::Transform* second = newest();
  ASSERT_NE(first, second);
  StepSeconds(3.0);  // the first has arrived, the second still flies
  ASSERT_FALSE(first->gameObject().activeSelf());
  ASSERT_TRUE(second->gameObject().activeSelf());
  window.AddCoin(3, box);
  EXPECT_EQ(newest(), first) << "the first flight, taken again, is the last child of the layer";
  EXPECT_TRUE(first->gameObject().activeSelf());
}

// The flying prize starts in sight, not behind a counter, and once collected flies up toward the
// counters rather than into the middle of the board.
TEST_F(BoxItemTest, TheFlyingPrizeStartsInSightAndFliesUpWhenCollected) {
  platform::Transform& prize = *boxes().boxPrize;
  glm::vec2 start = ScreenOf(glm::vec2(prize.position()));
  nlohmann::json controls = scene().DumpState()["layout"]["controls"];
  float top = static_cast<float>(platform::Screen::height) - start.y;  // the dump's origin is top left
  for (auto& [name, rect] : controls.items()) {
    bool inside = start.x >= rect[0].get<float>() && start.x <= rect[0].get<float>() + rect[2].get<float>() &&
                  top >= rect[1].get<float>() && top <= rect[1].get<float>() + rect[3].get<float>();
    EXPECT_FALSE(inside) << "the prize starts behind " << name;
  }
  boxes().BoxPrizeFly();
  StepSeconds(2.1);
  ASSERT_TRUE(Box(0).IsBoxPrize());
  glm::vec3 at = Box(0).transform().position();
  PlaceBall(BallController::kCoinBall, {at.x, at.y + 0.7f});
  float highest = -100;
  for (int frame = 0; frame < 90; ++frame) {
    Step();
    bool shown = prize.Find("card")->gameObject().activeSelf() || prize.Find("fruit")->gameObject().activeSelf();
    if (shown && !Box(0).IsBoxPrize()) highest = std::max(highest, prize.position().y);
  }
  EXPECT_GT(highest, 5.0f) << "the collected prize flew into the board";
}

TEST_F(BoxItemTest, ABallTouchingTwoBoxesInOneStepPaysOnce) {
  LogCapture log;
  BoxItem& left = Box(2);
  BoxItem& right = Box(3);
  ASSERT_FALSE(left.IsFall());
  ASSERT_FALSE(right.IsFall());
  // On the divider between the two: the ball overlaps both trigger areas from its first step.
  glm::vec3 a = left.transform().position(), b = right.transform().position();
  PlaceBall(BallController::kCoinBall, {(a.x + b.x) / 2, a.y - 0.15f});
  Step(2);
  EXPECT_NE(left.IsFall(), right.IsFall()) << "exactly one of the two boxes took the ball";
  StepSeconds(4);
  EXPECT_EQ(log.Count("credit "), 1);
}

TEST_F(BoxItemTest, TheNinthLitBoxStartsExactlyOneSpin) {
  LogCapture log;
  EXPECT_FALSE(boxes().IsCanSpin());
  LightAllBoxes();
  EXPECT_EQ(scene().gameState, GameState::SPIN);
  EXPECT_EQ(log.Count("wheel spins to cell"), 1);
  for (auto& box : boxes().boxItems) {
    EXPECT_TRUE(box->IsFall());
    EXPECT_FALSE(box->skeleton->gameObject().activeSelf()) << "box " << box->boxID << " shows its lit effect";
  }
  // While the wheel turns every box stays lit: more balls and more lights start nothing.
  boxes().LetAnBoxLight();
  glm::vec3 at = Box(6).transform().position();
  PlaceBall(BallController::kCoinBall, {at.x, at.y + 0.7f});
  Step(30);
  EXPECT_EQ(log.Count("wheel spins to cell"), 1);
}

// The spin-again offer calls StartSpin(false), which skips the box test: the turning wheel itself
// must refuse it, or two rotations stack and two outcomes are carried out.
TEST_F(BoxItemTest, ASpinAskedForWhileTheWheelTurnsIsRefused) {
  LogCapture log;
  LightAllBoxes();
  ASSERT_TRUE(scene().WheelTurning());
  StepSeconds(1);
  scene().StartSpin(false);
  scene().StartSpin(true);
  while (scene().WheelTurning() && platform::Time::time < 30) Step();
  EXPECT_EQ(log.Count("wheel spins to cell"), 1);
  EXPECT_EQ(log.Count("wheel stopped on cell"), 1);
  scene().StartSpin(false);  // once it stood still a spin may start again
  EXPECT_EQ(log.Count("wheel spins to cell"), 2);
}

TEST_F(BoxItemTest, TheFirstSpinsRoundOf777LeavesNoBallOnTheBoard) {
  LogCapture log;
  LightAllBoxes();
  while (scene().gameState == GameState::SPIN && platform::Time::time < 30) Step();
  ASSERT_EQ(scene().gameState, GameState::SPECIAL) << "the first spin of a new player is the 777 round";
  // No further spin: the boxes its balls light stay lit.
  scene().wheelController = nullptr;
  double start = platform::Time::time;
  // The round's win view asks for an interstitial as it closes; the player closes that.
  while (scene().gameState == GameState::SPECIAL && platform::Time::time - start < 10) {
    Step();
    CloseAdvert();
  }
  EXPECT_EQ(scene().gameState, GameState::NORMAL);
  EXPECT_NEAR(platform::Time::time - start, 6.0, 1.0 / 60 + 1e-4);
  EXPECT_TRUE(BoardBcontroller::Instance()->obstacle->activeSelf());
  // Every one of its balls falls into a box soon after its last row.
  EXPECT_LE(StepUntilBoardEmpty(5.0), 1.0);
  StepSeconds(3.4);
  EXPECT_EQ(log.Count("credit "), GameSceneManager::kRows777 * BallController::kRowBalls);
}

}  // namespace

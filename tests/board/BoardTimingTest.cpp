// How long a drop takes to reach a box, and where every kind of ball can land: a seeded run of
// a few hundred drops at random x reports the time from tap to box and the balls per box; the
// 777 rows, dropped on the cleared board, reach every box too.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <string>

#include <fmt/format.h>

#include "support/BoardFixture.h"
#include "board/BoardBcontroller.h"
#include "board/BoxItem.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"

namespace {

// When each ball on the board was dropped, and what became of it.
struct Landings {
  std::map<const platform::GameObject*, double> droppedAt;
  std::vector<double> seconds;
  std::array<int, 9> perBox{};
};
Landings* landings = nullptr;

class LandingClock final : public platform::Behaviour {
 public:
  int box = 0;
  void OnTriggerEnter2D(platform::Collider2D& other) override {
    auto it = landings->droppedAt.find(&other.gameObject());
    if (it == landings->droppedAt.end()) return;
    landings->seconds.push_back(platform::Time::time - it->second);
    ++landings->perBox.at(static_cast<size_t>(box));
    landings->droppedAt.erase(it);
  }
};

class BoardTimingTest : public testing_support::BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    landings = &record;
    // The board alone: lit boxes start no spin, so no prize balls join the count.
    scene().wheelController = nullptr;
    for (size_t i = 0; i < boxes().boxItems.size(); ++i)
      boxes().boxItems[i]->gameObject().AddComponent<LandingClock>()->box = static_cast<int>(i);
  }
  void TearDown() override {
    landings = nullptr;
    BoardFixture::TearDown();
  }
  // Steps frame by frame; a ball that appeared on the board since the last frame was dropped now.
  void Run(double seconds) {
    double end = platform::Time::time + seconds;
    do {
      for (platform::GameObject* ball : LiveBalls()) record.droppedAt.try_emplace(ball, platform::Time::time);
      Step();
    } while (platform::Time::time < end - 1e-6);
  }
  void RunUntilBoardEmpty(double limitSeconds) {
    double end = platform::Time::time + limitSeconds;
    while (balls().LiveBallCount() > 0 && platform::Time::time < end) Run(1.0 / 60);
  }
  std::string PerBox() const {
    std::string shown;
    for (int count : record.perBox) shown += " " + std::to_string(count);
    return shown;
  }
  double Quantile(double q) {
    std::vector<double> sorted = record.seconds;
    std::sort(sorted.begin(), sorted.end());
    return sorted.at(static_cast<size_t>(q * static_cast<double>(sorted.size() - 1) + 0.5));
  }

  Landings record;
};

TEST_F(BoardTimingTest, ABallReachesABoxWithinSecondsAndNoneJams) {
  constexpr int kDrops = 320;
  std::mt19937 generator(11);
  std::uniform_real_distribution<float> x(balls().BallRange.x, balls().BallRange.y);
  for (int i = 0; i < kDrops; ++i) {
    balls().DropCoinBall(x(generator));
    Run(0.35);  // the pace of a held press
  }
  RunUntilBoardEmpty(30.0);
  std::string report = fmt::format("{} drops, tap to box: median {:.2f} s, 95% within {:.2f} s, slowest {:.2f} s; "
                                   "balls per box:{}",
                                   kDrops, Quantile(0.5), Quantile(0.95), Quantile(1.0), PerBox());
  RecordProperty("timing", report);
  std::printf("%s\n", report.c_str());
  EXPECT_EQ(record.seconds.size(), static_cast<size_t>(kDrops)) << "balls that never reached a box";
  EXPECT_LE(Quantile(0.5), 4.0) << report;
  EXPECT_LE(Quantile(0.95), 7.0) << report;
  for (int count : record.perBox) EXPECT_GT(count, 0) << report;
}

// The 777 rows fall on a board without pegs from fixed columns; still every box must be
// reachable.
TEST_F(BoardTimingTest, The777RowsReachEveryBox) {
  BoardBcontroller::Instance()->BoardAndObstacleClean();
  constexpr int kRounds = 4;
  for (int round = 0; round < kRounds; ++round) {
    balls().GetPrize777(GameSceneManager::kRows777, [] {});
    RunUntilBoardEmpty(15.0);
  }
  std::string report = "777 balls per box:" + PerBox();
  RecordProperty("landed777", report);
  std::printf("%s\n", report.c_str());
  EXPECT_EQ(record.seconds.size(), static_cast<size_t>(kRounds * GameSceneManager::kRows777 * BallController::kRowBalls));
  for (int count : record.perBox) EXPECT_GT(count, 0) << report;
}

}  // namespace

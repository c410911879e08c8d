// Where balls land: a few hundred drops at random x over the whole drop range, counted per box.
// Every box gets some, the middle ones more than the edges, and no ball stays on the board.
#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <random>
#include <string>

#include "support/BoardFixture.h"
#include "board/BoxItem.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace {

// Counts the balls that fall into the box it sits on.
class LandingCounter final : public platform::Behaviour {
 public:
  int landed = 0;
  void OnTriggerEnter2D(platform::Collider2D& other) override {
    if (other.gameObject().CompareTag(BoxItem::kCoinTag) || other.gameObject().CompareTag(BoxItem::kDollarTag)) ++landed;
  }
};

class BoardSpreadTest : public testing_support::BoardFixture {};

TEST_F(BoardSpreadTest, BallsSpreadOverAllNineBoxesMostInTheMiddle) {
  constexpr int kDrops = 360;
  ASSERT_EQ(boxes().boxItems.size(), 9u);
  // The board alone: lit boxes start no spin, so no prize balls join the count.
  scene().wheelController = nullptr;
  std::vector<LandingCounter*> counters;
  for (auto& box : boxes().boxItems) counters.push_back(box->gameObject().AddComponent<LandingCounter>());

  std::mt19937 generator(7);
  std::uniform_real_distribution<float> x(balls().BallRange.x, balls().BallRange.y);
  for (int i = 0; i < kDrops; ++i) {
    balls().DropCoinBall(x(generator));
    Step(6);  // one drop every 0.1 s, as the showers drop
  }
  double left = StepUntilBoardEmpty(20.0);
  EXPECT_EQ(balls().LiveBallCount(), 0) << "balls still on the board " << left << " s after the last drop";

  std::array<int, 9> landed{};
  std::string shown;
  for (size_t i = 0; i < counters.size(); ++i) {
    landed[i] = counters[i]->landed;
    shown += " " + std::to_string(landed[i]);
  }
  RecordProperty("landed", shown);
  SCOPED_TRACE("balls per box:" + shown);
  EXPECT_EQ(std::accumulate(landed.begin(), landed.end(), 0), kDrops);  // none fell out of the board
  for (int count : landed) EXPECT_GE(count, kDrops / 100);
  int edges = std::max(landed[0], landed[8]);
  for (int middle : {landed[3], landed[4], landed[5]}) EXPECT_GT(middle, edges);
  EXPECT_GT(landed[4], landed[1]);
  EXPECT_GT(landed[4], landed[7]);
}

}  // namespace

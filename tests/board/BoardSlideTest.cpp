// The sliding board moves back and forth at one speed without ever jumping, loop after loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/BoardFixture.h"
#include "board/BoardBcontroller.h"
#include "platform/engine/GameObject.h"

namespace {

class BoardSlideTest : public testing_support::BoardFixture {};

TEST_F(BoardSlideTest, TheBoardSlidesWithoutJumpingAcrossLoops) {
  platform::Transform& board = BoardBcontroller::Instance()->transform();
  // Two full loops of the slide there and back.
  constexpr double kSeconds = 4 * BoardBcontroller::kSlideTime + 1;
  constexpr float kFastest = 2 * BoardBcontroller::kSlideX / BoardBcontroller::kSlideTime;  // units per second
  float last = board.localPosition().x, largestStep = 0, left = last, right = last;
  for (int frame = 0; frame < kSeconds * 60; ++frame) {
    Step();
    float x = board.localPosition().x;
    largestStep = std::max(largestStep, std::abs(x - last));
    left = std::min(left, x);
    right = std::max(right, x);
    last = x;
  }
  EXPECT_LE(largestStep, kFastest / 60 * 1.05f) << "the board jumped";
  EXPECT_NEAR(left, -BoardBcontroller::kSlideX, 0.05f);
  EXPECT_NEAR(right, BoardBcontroller::kSlideX, 0.05f);
}

}  // namespace

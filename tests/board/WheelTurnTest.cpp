/*
 * Checks the arithmetic of a wheel turn without a scene: the signed angle between two cells, its
 * split into segments, and the way back from an angle to a cell.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/WheelTurn.h"
#include "platform/engine/Random.h"

namespace {

struct TurnCase {
  int from, to;
  bool clockwise;
  int angle;
};

TEST(WheelTurnTest, TurnAngleMakesTheFullTurnsAndEndsOnTheTarget) {
  // Cells are 30 degrees wide and six turns add 72 cells. Counterclockwise from 5 to 2 is (-3 +
  // 72) * 30 = 2070, and clockwise from 11 to 0 is (11 + 72) * -30 = -2490.
  const TurnCase cases[] = {
      {3, 3, true, -2160},   // six full clockwise turns, the same cell stays
      {0, 11, true, -1830},  // (-11 + 72) * -30
      {11, 0, true, -2490},
      {0, 11, false, 2490},
      {5, 2, false, 2070},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << (c.clockwise ? " cw" : " ccw"));
    int angle = WheelTurn::TurnAngle(c.from, c.to, 12, 6, c.clockwise);
    EXPECT_EQ(angle, c.angle);
    float start = static_cast<float>(c.from * WheelTurn::Step(12));
    EXPECT_EQ(WheelTurn::PositionUnderPointer(start + static_cast<float>(angle), 12), c.to);
  }
}

TEST(WheelTurnTest, SegmentsAddUpToTheWholeAngle) {
  // The -1830 degrees split 15 to 85 into -274.5 and -1555.5. The correction of -15 is taken out
  // of the slow part, leaving -1540.5, so the three still sum to -1830.
  WheelTurn turn{11, WheelTurn::TurnAngle(0, 11, 12, 6, true), -15};
  EXPECT_FLOAT_EQ(turn.SpeedUpAngle(), -274.5f);
  EXPECT_FLOAT_EQ(turn.SlowDownAngle(), -1555.5f + 15.0f);
  EXPECT_FLOAT_EQ(turn.SpeedUpAngle() + turn.SlowDownAngle() + static_cast<float>(turn.correction),
                  static_cast<float>(turn.angle));
}

TEST(WheelTurnTest, CorrectionStaysWithinHalfACell) {
  platform::Random::Seed(7);
  std::set<int> seen;
  // Half a cell is 15 degrees and the upper end is excluded, so 30 whole values are possible, each
  // drawn about 100 times.
  for (int i = 0; i < 3000; ++i) seen.insert(WheelTurn::DrawCorrection(12));
  EXPECT_EQ(*seen.begin(), -15);
  EXPECT_EQ(*seen.rbegin(), 14);
  EXPECT_EQ(seen.size(), 30u);
}

TEST(WheelTurnTest, PositionUnderPointerToleratesAnyNumberOfTurnsAndRoundingNoise) {
  EXPECT_EQ(WheelTurn::PositionUnderPointer(-2160.0f, 12), 0);
  EXPECT_EQ(WheelTurn::PositionUnderPointer(359.99f, 12), 0);
  EXPECT_EQ(WheelTurn::PositionUnderPointer(-30.001f, 12), 11);
  EXPECT_EQ(WheelTurn::PositionUnderPointer(90.0f + 720.0f, 12), 3);
}

}  // namespace

/*
 * Converts between wheel positions and rotation angles in whole degrees per cell, and draws the
 * random stop offset.
 */
#include "board/WheelTurn.h"

#include <cmath>

#include "platform/engine/Random.h"

int WheelTurn::Step(int cellCount) { return 360 / cellCount; }

int WheelTurn::TurnAngle(int from, int to, int cellCount, int rollCount, bool isClockwise) {
  int step = Step(cellCount);
  if (isClockwise) return ((from - to) + rollCount * cellCount) * -step;
  return ((to - from) + rollCount * cellCount) * step;
}

int WheelTurn::DrawCorrection(int cellCount) {
  int half = 180 / cellCount;
  return platform::Random::Range(-half, half);
}

int WheelTurn::PositionUnderPointer(float zDegrees, int cellCount) {
  int step = Step(cellCount);
  if (step <= 0) return 0;
  double turned = std::fmod(static_cast<double>(zDegrees), 360.0);
  if (turned < 0) turned += 360.0;
  // The modulo closes the circle: with 12 cells, 350 degrees rounds to 12, which is position 0
  // again.
  int position = static_cast<int>(std::lround(turned / step));
  return position % cellCount;
}

#pragma once
// The arithmetic of one turn of the prize wheel. Position i of the wheel sits at the local angle
// -i * step and the pointer at angle 0, so a wheel rotated by p * step shows position p under the
// pointer; negative angles turn clockwise on screen.

struct WheelTurn {
  int target = 0;      // the position that ends under the pointer
  int angle = 0;       // the whole relative rotation in degrees, full turns included
  int correction = 0;  // what the slow-down leaves to the last half second

  // The plain turn: 15 % of the angle to speed up, the rest minus the correction to slow down.
  float SpeedUpAngle() const { return 0.15f * static_cast<float>(angle); }
  float SlowDownAngle() const { return 0.85f * static_cast<float>(angle) - static_cast<float>(correction); }

  // Degrees per cell (integer division, as the wheel art is laid out).
  static int Step(int cellCount);
  // From position `from` to position `to` after `rollCount` full turns.
  static int TurnAngle(int from, int to, int cellCount, int rollCount, bool isClockwise);
  // A random stop offset in [-(180 / cellCount), 180 / cellCount): up to half a cell short or past.
  static int DrawCorrection(int cellCount);
  // The position under the pointer for a wheel rotated by zDegrees (any number of turns).
  static int PositionUnderPointer(float zDegrees, int cellCount);
};

#pragma once
// Grid coordinates and the eight neighbour directions.
#include <climits>

namespace QvGame {

enum class Side : int {
  Null = 0,
  Top = 1,
  Bottom = 2,
  Right = 3,
  Left = 4,
  TopRight = 5,
  TopLeft = 6,
  BottomRight = 7,
  BottomLeft = 8,
};

class int2 {
 public:
  constexpr int2() = default;
  constexpr int2(int x, int y) : x(x), y(y) {}

  static const int2 right;
  static const int2 up;
  static const int2 left;
  static const int2 down;
  // No cell: both coordinates the smallest integer.
  static const int2 Null;

  int x = 0;
  int y = 0;

  constexpr bool operator==(const int2&) const = default;

  // Whether the point lies in the rectangle, edges included.
  constexpr bool IsItHit(int min_x, int min_y, int max_x, int max_y) const {
    return min_x <= x && x <= max_x && min_y <= y && y <= max_y;
  }
  constexpr int2 GetClone() const { return *this; }
};

inline constexpr int2 int2::right{1, 0};
inline constexpr int2 int2::up{0, 1};
inline constexpr int2 int2::left{-1, 0};
inline constexpr int2 int2::down{0, -1};
inline constexpr int2 int2::Null{INT_MIN, INT_MIN};

constexpr int2 operator+(int2 a, int2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr int2 operator-(int2 a, int2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr int2 operator*(int2 a, int k) { return {a.x * k, a.y * k}; }
constexpr int2 operator*(int k, int2 a) { return a * k; }
// A step towards side, as Utility::SideOffset gives it (defined beside it).
int2 operator+(int2 a, Side side);
int2 operator-(int2 a, Side side);

}  // namespace QvGame

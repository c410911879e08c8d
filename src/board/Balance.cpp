/*
 * Adds payouts in int64 and clamps the operands so that no sum wraps. AddCents goes through Cents:
 * 0.1f plus 5 becomes 10, then 15, then 0.15f.
 */
#include "board/Balance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Balance {

namespace {
// Far beyond any balance, and two of them still sum inside int64.
constexpr int64_t kCentsEnd = 4'000'000'000'000'000'000;
}  // namespace

int AddCoins(int balance, int64_t coins) {
  int64_t sum = static_cast<int64_t>(balance) + std::clamp(coins, -kCentsEnd, kCentsEnd);
  return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int64_t Cents(float dollars) {
  double cents = static_cast<double>(dollars) * 100.0;
  // NaN would pass through the clamp, and llround has no defined result for it.
  if (std::isnan(cents)) return 0;
  constexpr double kEnd = static_cast<double>(kCentsEnd);
  return std::llround(std::clamp(cents, -kEnd, kEnd));
}

float AddCents(float dollars, int64_t cents) {
  int64_t sum = Cents(dollars) + std::clamp(cents, -kCentsEnd, kCentsEnd);
  return static_cast<float>(static_cast<double>(sum) / 100.0);
}

}  // namespace Balance

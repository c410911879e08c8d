#pragma once
// How payouts change the player's balances. Coins saturate at the ends of the int range instead
// of wrapping. The dollar balance is a float in the player record; it moves in whole cents and is
// snapped to the nearest cent, so a thousand credits of 0.01 add up to exactly 10.
#include <cstdint>

namespace Balance {

// Below this every cent still has a float of its own (the float step is 1/128 under 2^17), so
// the snapped balance reads back to the cent it was meant to be.
constexpr float kExactDollars = 131072.0f;

int AddCoins(int balance, int64_t coins);
// The amount in whole cents, rounded to the nearest.
int64_t Cents(float dollars);
float AddCents(float dollars, int64_t cents);

}  // namespace Balance

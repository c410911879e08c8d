#pragma once
// Bounds on the weights and amounts that tables, record files and downloads may bring. A value
// outside them is refused where it is read (with the table, row and field named), so no later
// draw or sum meets a number it was not made for.
namespace RecordLimits {

// Draw weights: a table row's chance in either direction (negative weights are allowed and count
// as none).
inline constexpr int kMaxWeight = 1'000'000;
// Dollar amounts: balances, ceilings and gaps.
inline constexpr float kMaxDollars = 1e9f;
// Whole amounts of the configuration: the cash-out targets and the welcome bonus.
inline constexpr int kMaxAmount = 1'000'000'000;
// The bonus games pay a coin range's draw times 1000, which must stay an amount.
inline constexpr int kMaxCoinRange = kMaxAmount / 1000;
// The ball stock's maximum and the offline balls of one absence: small enough that twice them
// added to a full stock stays a count that the ball labels show.
inline constexpr int kMaxBalls = 10'000;
// Intervals and countdowns of the configuration, in seconds: at most a day.
inline constexpr int kMaxSeconds = 86'400;

}  // namespace RecordLimits

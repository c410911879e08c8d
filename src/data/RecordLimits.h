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

}  // namespace RecordLimits

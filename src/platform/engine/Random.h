#pragma once
// The one engine random generator; seedable from the command line so runs repeat.
#include <cstdint>
#include <random>

namespace platform::Random {

std::mt19937& Engine();
void Seed(uint32_t seed);
// Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
int Range(int minInclusive, int maxExclusive);
// Float in [minInclusive, maxInclusive].
float Range(float minInclusive, float maxInclusive);
// Float in [0, 1].
float Value();

}  // namespace platform::Random

/*
 * Draws all numbers from one shared generator, seeded from random_device on first use; calling
 * Seed restarts its sequence.
 */
#include "platform/engine/Random.h"

namespace platform::Random {

std::mt19937& Engine() {
  static std::mt19937 engine{std::random_device{}()};
  return engine;
}

void Seed(uint32_t seed) { Engine().seed(seed); }

int Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends, hence the minus one: Range(0, 3) yields 0, 1 or 2.
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Engine());
}

float Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(Engine());
}

float Value() { return Range(0.0f, 1.0f); }

}  // namespace platform::Random

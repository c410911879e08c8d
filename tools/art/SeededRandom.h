#pragma once
// Scatter for backgrounds and particles. std::minstd_rand's sequence is fixed by the C++ standard
// (unlike the library's distributions), so the scaling is done here and every build draws the
// same stars.

#include <cstdint>
#include <random>

class SeededRandom {
 public:
  explicit SeededRandom(uint32_t seed) : engine_(seed) {}
  // Uniform in [lo, hi).
  double Range(double lo, double hi) {
    const double unit = static_cast<double>(engine_() - std::minstd_rand::min()) /
                        static_cast<double>(std::minstd_rand::max() - std::minstd_rand::min() + 1.0);
    return lo + (hi - lo) * unit;
  }

 private:
  std::minstd_rand engine_;
};

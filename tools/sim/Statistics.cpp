/*
 * Reduces vectors of figures to summary numbers, keeping no state between calls. KaplanMeier
 * builds the curve that MedianTime reads, and BootstrapInterval draws its samples through
 * UniformIndex, which advances the caller's generator. Empty input gets a fixed answer instead of
 * a division by zero.
 */
#include "Statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace Stats {

double Mean(const std::vector<double>& values) {
  if (values.empty()) return 0;
  return std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

double StandardDeviation(const std::vector<double>& values) {
  if (values.size() < 2) return 0;
  double mean = Mean(values), squares = 0;
  for (double v : values) squares += (v - mean) * (v - mean);
  return std::sqrt(squares / (values.size() - 1));
}

double Quantile(std::vector<double> values, double q) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  double at = q * (values.size() - 1);
  size_t below = static_cast<size_t>(std::floor(at));
  // Clamped so that q = 1 stays inside the array. For 10, 20, 30, 40 and q = 0.25, at is 0.75 and
  // the result 17.5.
  size_t above = std::min(below + 1, values.size() - 1);
  return values[below] + (at - below) * (values[above] - values[below]);
}

Interval ShareInterval(size_t reached, size_t n, double z) {
  if (n == 0) return {0, 1};
  double p = static_cast<double>(reached) / n, z2 = z * z;
  // With 0 of 10 reached, centre and half are both about 0.139, so the interval is 0 to about 0.28
  // and not a point.
  double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
  double half = z * std::sqrt(p * (1 - p) / n + z2 / (4.0 * n * n)) / (1 + z2 / n);
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

std::vector<SurvivalStep> KaplanMeier(const std::vector<double>& times, const std::vector<bool>& reached) {
  std::vector<size_t> order(times.size());
  std::iota(order.begin(), order.end(), 0);
  // At a tie the goals reached count before the players who stopped then: they were at risk.
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return times[a] != times[b] ? times[a] < times[b] : reached[a] > reached[b];
  });
  std::vector<SurvivalStep> curve;
  double surviving = 1;
  size_t atRisk = times.size();
  for (size_t i = 0; i < order.size();) {
    double t = times[order[i]];
    size_t events = 0, leaving = 0;
    for (; i < order.size() && times[order[i]] == t; ++i, ++leaving) events += reached[order[i]] ? 1 : 0;
    if (events > 0) {
      // Times 1, 2, 2, 3 with only the second 2 censored give 3/4, then 3/4 * 2/3 = 1/2, then 0.
      surviving *= 1.0 - static_cast<double>(events) / atRisk;
      curve.push_back({t, surviving, atRisk, events});
    }
    // Censored players leave here too: they add no step, but make later events weigh more.
    atRisk -= leaving;
  }
  return curve;
}

std::optional<double> MedianTime(const std::vector<SurvivalStep>& curve) {
  // The small tolerance lets a product that rounds to just above one half still count.
  for (const SurvivalStep& step : curve)
    if (step.surviving <= 0.5 + 1e-12) return step.time;
  return std::nullopt;
}

size_t UniformIndex(std::mt19937& random, size_t n) {
  if (n <= 1) return 0;
  // Rejection of the top partial block keeps every index equally likely.
  uint64_t range = static_cast<uint64_t>(random.max()) + 1;
  // For n = 10 the limit is 4294967290, so the top six draws are drawn again.
  uint64_t limit = range - range % n;
  uint64_t draw;
  do draw = random();
  while (draw >= limit);
  return static_cast<size_t>(draw % n);
}

Interval BootstrapInterval(size_t n, const std::function<double(const std::vector<size_t>&)>& statistic, uint32_t seed,
                           int resamples, double level) {
  if (n == 0 || resamples < 1) return {0, 0};
  std::mt19937 random(seed);
  std::vector<double> values;
  std::vector<size_t> sample(n);
  for (int r = 0; r < resamples; ++r) {
    for (size_t& i : sample) i = UniformIndex(random, n);
    values.push_back(statistic(sample));
  }
  std::sort(values.begin(), values.end());
  auto at = [&](double q) {
    // Takes the nearest rank, since interpolating between two infinities would give NaN. With 1000
    // values at 95 % these are indexes 25 and 974.
    size_t i = static_cast<size_t>(std::floor(q * (values.size() - 1) + 0.5));
    return values[std::min(i, values.size() - 1)];
  };
  return {at((1 - level) / 2), at(1 - (1 - level) / 2)};
}

double TwoSidedP(double z) { return std::erfc(std::fabs(z) / std::sqrt(2.0)); }

std::vector<double> HolmAdjusted(const std::vector<double>& p) {
  std::vector<size_t> order(p.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return p[a] < p[b]; });
  std::vector<double> adjusted(p.size());
  double running = 0;
  for (size_t k = 0; k < order.size(); ++k) {
    // The running maximum keeps the adjusted values in the order of the raw ones: 0.01, 0.04, 0.03
    // become 0.03, 0.06, 0.06.
    running = std::max(running, std::min(1.0, (p.size() - k) * p[order[k]]));
    adjusted[order[k]] = running;
  }
  return adjusted;
}

}  // namespace Stats

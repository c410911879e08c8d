#pragma once
// The statistics of the simulator's report: spread, shares, times to a goal with players who
// have not reached it yet (survival with censoring), resampled intervals and corrections for many
// comparisons. Draws use this file's own uniform index, so that a seed gives the same figures
// with any standard library.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace Stats {

using Interval = std::pair<double, double>;

double Mean(const std::vector<double>& values);
// The sample standard deviation (n - 1); 0 below two values.
double StandardDeviation(const std::vector<double>& values);
// The q quantile, linear between the order statistics (the usual spreadsheet definition).
double Quantile(std::vector<double> values, double q);
// The Wilson score interval of a share: right at 0 and 1 and for a few players, where the
// normal one leaves [0, 1] or shrinks to a point.
Interval ShareInterval(size_t reached, size_t n, double z = 1.96);

// A step of a survival curve: the share not yet at the goal just after time.
struct SurvivalStep {
  double time;
  double surviving;
  size_t atRisk, events;
};
// Kaplan-Meier: times[i] is when player i reached the goal, or how long they played when
// reached[i] is false (censored: they may reach it later).
std::vector<SurvivalStep> KaplanMeier(const std::vector<double>& times, const std::vector<bool>& reached);
// The first time at which half have reached it; none when the curve stays above one half.
std::optional<double> MedianTime(const std::vector<SurvivalStep>& curve);

// A uniform index below n from the generator, the same with every standard library.
size_t UniformIndex(std::mt19937& random, size_t n);
// The percentile bootstrap interval of statistic over n resampled players; a statistic of
// +infinity (a median beyond the horizon) sorts last.
Interval BootstrapInterval(size_t n, const std::function<double(const std::vector<size_t>&)>& statistic, uint32_t seed,
                           int resamples = 1000, double level = 0.95);

// The two-sided p-value of a standard normal z.
double TwoSidedP(double z);
// Holm's step-down adjustment of p-values for the number of figures compared, in their order.
std::vector<double> HolmAdjusted(const std::vector<double>& p);

}  // namespace Stats

// The report's statistics against distributions whose answers are known.
#include "Statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(StatisticsTest, SpreadOfKnownSamples) {
  std::vector<double> eight = {2, 4, 4, 4, 5, 5, 7, 9};
  EXPECT_DOUBLE_EQ(Stats::Mean(eight), 5);
  EXPECT_NEAR(Stats::StandardDeviation(eight), std::sqrt(32.0 / 7), 1e-12);
  std::vector<double> hundred;
  for (int i = 1; i <= 100; ++i) hundred.push_back(101 - i);  // order must not matter
  EXPECT_NEAR(Stats::Quantile(hundred, 0.1), 10.9, 1e-9);
  EXPECT_NEAR(Stats::Quantile(hundred, 0.5), 50.5, 1e-9);
  EXPECT_NEAR(Stats::Quantile(hundred, 0.9), 90.1, 1e-9);
  EXPECT_EQ(Stats::StandardDeviation({3}), 0);
}

TEST(StatisticsTest, ShareIntervalsStayInsideZeroToOne) {
  struct Case {
    size_t reached, n;
    double low, high;
  };
  // Wilson score intervals at 95 %.
  for (const Case& c : {Case{0, 10, 0, 0.2775}, Case{10, 10, 0.7225, 1}, Case{5, 10, 0.2366, 0.7634},
                        Case{81, 263, 0.2553, 0.3662}}) {
    auto [low, high] = Stats::ShareInterval(c.reached, c.n);
    EXPECT_NEAR(low, c.low, 1e-4) << c.reached << "/" << c.n;
    EXPECT_NEAR(high, c.high, 1e-4) << c.reached << "/" << c.n;
  }
}

TEST(StatisticsTest, KaplanMeierOfTheTextbookRemissionTimes) {
  // Remission weeks of 21 patients on 6-MP; false: still in remission when last seen.
  std::vector<double> t = {6, 6, 6, 6, 7, 9, 10, 10, 11, 13, 16, 17, 19, 20, 22, 23, 25, 32, 32, 34, 35};
  std::vector<bool> r = {1, 1, 1, 0, 1, 0, 1, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0};
  auto curve = Stats::KaplanMeier(t, r);
  std::vector<std::pair<double, double>> expected = {{6, 0.857}, {7, 0.807}, {10, 0.753}, {13, 0.690},
                                                     {16, 0.627}, {22, 0.538}, {23, 0.448}};
  ASSERT_EQ(curve.size(), expected.size());
  for (size_t i = 0; i < curve.size(); ++i) {
    EXPECT_EQ(curve[i].time, expected[i].first);
    EXPECT_NEAR(curve[i].surviving, expected[i].second, 5e-4) << "at " << expected[i].first;
  }
  EXPECT_EQ(Stats::MedianTime(curve), 23);
  // Nobody reached the goal: no median, and the curve is empty.
  EXPECT_EQ(Stats::MedianTime(Stats::KaplanMeier({5, 6}, {false, false})), std::nullopt);
}

TEST(StatisticsTest, CensoredExponentialTimesGiveTheirMedian) {
  // Times to a goal drawn from an exponential of median 30 minutes, seen up to 60 minutes.
  std::mt19937 random(7);
  std::vector<double> times;
  std::vector<bool> reached;
  const double rate = std::log(2.0) / 30;
  for (int i = 0; i < 4000; ++i) {
    double u = (Stats::UniformIndex(random, 1u << 30) + 0.5) / (1u << 30);
    double t = -std::log(u) / rate;
    reached.push_back(t <= 60);
    times.push_back(std::min(t, 60.0));
  }
  auto median = Stats::MedianTime(Stats::KaplanMeier(times, reached));
  ASSERT_TRUE(median.has_value());
  EXPECT_NEAR(*median, 30, 2.0);
}

TEST(StatisticsTest, TheBootstrapIntervalOfAMeanMatchesTheNormalOneOnNormalData) {
  std::mt19937 random(11);
  std::vector<double> values;
  // Twelve uniforms summed are close to normal with sd 1.
  for (int i = 0; i < 400; ++i) {
    double sum = 0;
    for (int k = 0; k < 12; ++k) sum += Stats::UniformIndex(random, 1000000) / 1e6;
    values.push_back(10 + sum - 6);
  }
  auto meanOf = [&](const std::vector<size_t>& sample) {
    double s = 0;
    for (size_t i : sample) s += values[i];
    return s / sample.size();
  };
  auto [low, high] = Stats::BootstrapInterval(values.size(), meanOf, 3, 2000);
  double half = 1.96 * Stats::StandardDeviation(values) / std::sqrt(values.size());
  EXPECT_LT(low, Stats::Mean(values));
  EXPECT_GT(high, Stats::Mean(values));
  EXPECT_NEAR(high - low, 2 * half, 0.15 * 2 * half);
  // The same seed, the same interval.
  EXPECT_EQ(Stats::BootstrapInterval(values.size(), meanOf, 3, 2000), std::make_pair(low, high));
}

TEST(StatisticsTest, UniformIndexIsTheSameEverywhereAndCoversItsRange) {
  std::mt19937 random(5489u);
  // Draws of mt19937's first outputs below 10, by this file's rule: fixed for every library.
  std::vector<size_t> first;
  for (int i = 0; i < 5; ++i) first.push_back(Stats::UniformIndex(random, 10));
  EXPECT_EQ(first, (std::vector<size_t>{2, 2, 4, 5, 4}));
  std::vector<int> counts(6);
  for (int i = 0; i < 60000; ++i) ++counts[Stats::UniformIndex(random, 6)];
  for (int c : counts) EXPECT_NEAR(c, 10000, 400);
}

TEST(StatisticsTest, HolmAdjustsForTheNumberOfFigures) {
  std::vector<double> adjusted = Stats::HolmAdjusted({0.01, 0.04, 0.03, 0.005});
  std::vector<double> expected = {0.03, 0.06, 0.06, 0.02};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(adjusted[i], expected[i], 1e-12) << i;
  EXPECT_NEAR(Stats::TwoSidedP(1.959964), 0.05, 1e-6);
  EXPECT_NEAR(Stats::TwoSidedP(0), 1, 1e-12);
}

}  // namespace

// Payouts never wrap a balance and move the dollar float in whole cents.
#include <gtest/gtest.h>

#include <limits>

#include "board/Balance.h"

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

TEST(BalanceTest, CoinsSaturateAtTheEndsOfTheIntRange) {
  struct Case { int balance; int64_t add; int expected; };
  const Case cases[] = {
      {100, 50, 150},
      {2147483640, 200, kIntMax},
      {kIntMax, 1, kIntMax},
      {-5, -kIntMax, kIntMin},
      {kIntMin, -1, kIntMin},
      {0, std::numeric_limits<int64_t>::max(), kIntMax},
  };
  for (const Case& c : cases) EXPECT_EQ(Balance::AddCoins(c.balance, c.add), c.expected) << c.balance << " + " << c.add;
}

TEST(BalanceTest, CentCreditsAddUpToExactlyTheirSum) {
  struct Case { int credits; int64_t cents; float start; float expected; };
  const Case cases[] = {
      {978, 1, 0.0f, 9.78f},
      {10000, 1, 0.0f, 100.0f},
      {500, 7, 0.03f, 35.03f},
      {3000, 3, 49.9f, 139.9f},
      {1000, 1, 131000.0f, 131010.0f},  // just under the end of exact cents
  };
  for (const Case& c : cases) {
    float balance = c.start;
    for (int i = 0; i < c.credits; ++i) balance = Balance::AddCents(balance, c.cents);
    EXPECT_EQ(balance, c.expected) << c.credits << " x " << c.cents << " cents from " << c.start;
  }
}

TEST(BalanceTest, EveryCentBelowTheExactLimitReadsBackAsItself) {
  for (int64_t cents : {int64_t{1}, int64_t{99}, int64_t{1234567}, int64_t{13107199}}) {
    float dollars = Balance::AddCents(0.0f, cents);
    EXPECT_EQ(Balance::Cents(dollars), cents);
    EXPECT_LT(dollars, Balance::kExactDollars);
  }
  // One cent more than a float can tell apart up there is lost, not wrapped.
  EXPECT_NE(Balance::Cents(Balance::AddCents(1.0e7f, 1)), 1'000'000'001);
  EXPECT_EQ(Balance::Cents(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_GT(Balance::AddCents(std::numeric_limits<float>::max(), 1), 0.0f);
}

}  // namespace

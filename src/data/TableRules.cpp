/*
 * Each overload walks its rows once and gathers every broken rule instead of stopping at the
 * first, so an empty result means that the table passes. The two helpers append to the list the
 * overload passes in and leave it alone when the value is fine. Problems come out in row order
 * with indexes from 0, and those of the table as a whole follow after the loop.
 */
#include "data/TableRules.h"

namespace TableRules {
namespace {

void NotNegative(std::vector<RuleProblem>& problems, size_t row, const std::string& column, int value) {
  if (value < 0) problems.push_back({row, column + " is " + std::to_string(value) + "; weights cannot be negative"});
}

// The bonus games draw from [low, high).
void CoinRange(std::vector<RuleProblem>& problems, size_t row, const char* column, const std::vector<int>& range) {
  // The size test comes first because the later branches read elements 0 and 1. As high is
  // excluded, [5,6] can only give 5 and passes, while [5,5] holds nothing and is reported.
  if (range.size() != 2)
    problems.push_back({row, std::string(column) + " needs two elements [low, high], it has " +
                                 std::to_string(range.size())});
  else if (range[0] >= range[1])
    problems.push_back({row, std::string(column) + " [" + std::to_string(range[0]) + "," + std::to_string(range[1]) +
                                 "] is empty: low must be below high"});
}

}  // namespace

std::vector<RuleProblem> Check(const std::vector<GlobalConfigData>& rows, const GameData&) {
  std::vector<RuleProblem> problems;
  for (size_t i = 0; i < rows.size(); ++i) {
    CoinRange(problems, i, "coinRangeNoAds", rows[i].CoinRangeNoAds());
    CoinRange(problems, i, "coinRangeAds", rows[i].CoinRangeAds());
  }
  return problems;
}

std::vector<RuleProblem> Check(const std::vector<GiftOnShopData>& rows, const GameData& tables) {
  std::vector<RuleProblem> problems;
  // One weight is expected per lottery row, so the count comes from the other table, and changing
  // the lottery rows can make unchanged bands fail.
  const size_t lotteryRows = tables.lotteryDataList.size();
  for (size_t i = 0; i < rows.size(); ++i) {
    const GiftOnShopData& band = rows[i];
    if (band.PuzzleWeight().size() != lotteryRows)
      problems.push_back({i, "puzzleWeight has " + std::to_string(band.PuzzleWeight().size()) + " weights for " +
                                 std::to_string(lotteryRows) + " lottery rows"});
    // Runs over the weights the band really has, so a list of the wrong length is still checked
    // element by element. The message counts elements from 1.
    for (size_t w = 0; w < band.PuzzleWeight().size(); ++w)
      NotNegative(problems, i, "puzzleWeight element " + std::to_string(w + 1), band.PuzzleWeight()[w]);
    if (band.ShowOutWithLuckyPuzzle() < 0 || band.ShowOutWithLuckyPuzzle() > 1)
      problems.push_back({i, "showOutWithLuckyPuzzle must lie in 0..1"});
    // Equal neighbours pass. Each band is compared only with the one before it: 10, 30, 20, 25
    // reports index 2 alone, since 25 is not below 20.
    if (i > 0 && band.GiftPuzzlesPercent() < rows[i - 1].GiftPuzzlesPercent())
      problems.push_back({i, "giftPuzzlesPercent must not fall: bands are in ascending order of progress"});
  }
  return problems;
}

std::vector<RuleProblem> Check(const std::vector<ReleaseData>& rows, const GameData&) {
  std::vector<RuleProblem> problems;
  for (size_t i = 0; i < rows.size(); ++i) NotNegative(problems, i, "chance7", rows[i].Chance7());
  return problems;
}

std::vector<RuleProblem> Check(const std::vector<SlotData>& rows, const GameData&) {
  std::vector<RuleProblem> problems;
  // Each flag stays set once a row has a positive start chance. Different rows may satisfy the
  // two, end chances do not count, and an empty table fails both.
  bool coin = false, dollar = false;
  for (size_t i = 0; i < rows.size(); ++i) {
    const SlotData& s = rows[i];
    coin = coin || s.StartChanceCoin() > 0;
    dollar = dollar || s.StartChanceDollar() > 0;
    NotNegative(problems, i, "startChanceCoin", s.StartChanceCoin());
    NotNegative(problems, i, "endChanceCoin", s.EndChanceCoin());
    NotNegative(problems, i, "startChanceDollar", s.StartChanceDollar());
    NotNegative(problems, i, "endChanceDollar", s.EndChanceDollar());
  }
  if (!coin) problems.push_back({RuleProblem::kWholeTable, "needs a row with a positive startChanceCoin, or boxes have nothing to draw"});
  if (!dollar)
    problems.push_back({RuleProblem::kWholeTable, "needs a row with a positive startChanceDollar, or boxes have nothing to draw"});
  return problems;
}

std::vector<RuleProblem> Check(const std::vector<WheelData>& rows, const GameData&) {
  std::vector<RuleProblem> problems;
  bool alwaysEligible = false;
  for (size_t i = 0; i < rows.size(); ++i) {
    // Both conditions must hold in the same row: a type 2 row with chance 0 beside another type
    // with chance 10 does not count.
    alwaysEligible = alwaysEligible || (rows[i].Type() == 2 && rows[i].Chance() > 0);
    NotNegative(problems, i, "chance", rows[i].Chance());
  }
  if (!alwaysEligible)
    problems.push_back(
        {RuleProblem::kWholeTable, "needs a row of type 2 with a positive chance, so that a spin always has a candidate"});
  return problems;
}

}  // namespace TableRules

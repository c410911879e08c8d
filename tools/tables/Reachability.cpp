/*
 * Compares the goals set by the configuration and the collection view with the most the tables can
 * give, and returns one sentence for each goal that stays out of reach. The cash-out targets are
 * held against the highest dollar and coin ceilings of the release rows, the fruit goal against
 * the number of fruits that can be granted. It changes no table, and an empty result means that no
 * such goal was found.
 */
#include "Reachability.h"

#include <algorithm>
#include <charconv>

#include "views/GetFruitView.h"

namespace {

// Gives the shortest text that reads back as the same float: 0.1f becomes "0.1", where
// std::to_string would write "0.100000".
std::string Shown(float value) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

}  // namespace

std::vector<std::string> ReachabilityWarnings(const GameData& tables) {
  std::vector<std::string> warnings;
  if (tables.globalConfigDataList.empty()) return warnings;
  const GlobalConfigData& config = tables.globalConfigDataList.front();
  const auto& release = tables.releaseDataList;
  if (!release.empty()) {
    // The highest ceiling of any row decides, as one row that reaches the target is enough. A
    // ceiling equal to the target counts as reachable, and among equal rows the first is named.
    auto dollars = std::max_element(release.begin(), release.end(),
                                    [](const ReleaseData& a, const ReleaseData& b) { return a.DollarMax() < b.DollarMax(); });
    if (dollars->DollarMax() < static_cast<float>(config.CashOutDollarCount()))
      warnings.push_back("ReleaseData: the highest dollarMax is " + Shown(dollars->DollarMax()) + " (row " + dollars->id +
                         "), below the dollar cash-out target " + std::to_string(config.CashOutDollarCount()) +
                         " (GlobalConfigData cashOutDollarCount): no player can reach it");
    auto coins = std::max_element(release.begin(), release.end(),
                                  [](const ReleaseData& a, const ReleaseData& b) { return a.CoinMax() < b.CoinMax(); });
    if (coins->CoinMax() < config.CashOutCoinCount())
      warnings.push_back("ReleaseData: the highest coinMax is " + std::to_string(coins->CoinMax()) + " (row " + coins->id +
                         "), below the coin cash-out target " + std::to_string(config.CashOutCoinCount()) +
                         " (GlobalConfigData cashOutCoinCount): no player can reach it");
  }
  // The fruit view draws a row and grants a stand-in for the one row it never grants.
  const auto& fruits = tables.fruitDataList;
  int grantable = static_cast<int>(fruits.size());
  // The row that is never granted counts against the total only when the table is long enough to
  // hold it: 12 fruits with that row among them leave 11.
  if (GetFruitView::kNeverGrantedRow < grantable) --grantable;
  if (grantable < GetFruitView::kFruitGoal) {
    std::string why = GetFruitView::kNeverGrantedRow < static_cast<int>(fruits.size())
                          ? ": the fruit \"" + fruits[GetFruitView::kNeverGrantedRow].id + "\" is never granted"
                          : "";
    warnings.push_back("FruitData: at most " + std::to_string(grantable) + " of the " +
                       std::to_string(GetFruitView::kFruitGoal) + " fruits the collection asks for can be owned" + why);
  }
  return warnings;
}

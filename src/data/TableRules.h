#pragma once
// The rules between a table's changeable values that the game relies on and a field's own bounds
// cannot say: a coin range's low below its high, weights that are not negative, a wheel row that
// is always eligible, puzzle weights for every lottery row. The table tool checks the source
// tables with them, and the game checks every remote override with them before it stores it.
// Rules on what only the package sets (ids, constant columns, row counts) stay with the tool.
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "data/GameData.h"

struct RuleProblem {
  // The row index a problem of the table as a whole names.
  static constexpr size_t kWholeTable = std::numeric_limits<size_t>::max();
  size_t row = kWholeTable;  // index into the table's rows
  std::string message;
  bool operator==(const RuleProblem&) const = default;
};

namespace TableRules {

// The rows of one table against its rules; tables names the other tables a rule looks at.
std::vector<RuleProblem> Check(const std::vector<GlobalConfigData>& rows, const GameData& tables);
std::vector<RuleProblem> Check(const std::vector<GiftOnShopData>& rows, const GameData& tables);
std::vector<RuleProblem> Check(const std::vector<ReleaseData>& rows, const GameData& tables);
std::vector<RuleProblem> Check(const std::vector<SlotData>& rows, const GameData& tables);
std::vector<RuleProblem> Check(const std::vector<WheelData>& rows, const GameData& tables);
// Tables whose values have no rules beyond their bounds.
template <class R>
std::vector<RuleProblem> Check(const std::vector<R>&, const GameData&) {
  return {};
}

}  // namespace TableRules

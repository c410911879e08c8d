/*
 * Turns the cells of one tab-separated line into typed values, in the order in which the caller
 * asks for its columns. Each request takes the next cell through Next, which moves a shared
 * cursor, and then runs a static parser on it. A cell that is missing or does not parse leaves the
 * caller's value as it was. The cursor moves in that case too, so the columns after a bad cell
 * stay aligned.
 */
#include "data/TableRow.h"

#include <charconv>
#include <cmath>

#include "data/JsonUtil.h"
#include "data/StringUtil.h"

namespace {

// from_chars takes a minus sign but not a plus sign.
std::string_view DropPlus(std::string_view s) {
  // Only a plus that no second sign follows is dropped: "+5" becomes "5", while "+-5" keeps its
  // plus and so fails in from_chars instead of reading as -5.
  if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
  return s;
}

}  // namespace

std::string CellProblem::Describe() const {
  std::string text = "column " + std::to_string(column + 1) + " (" + columnName + "): expected " + expected;
  if (!detail.empty()) text += ", " + detail;
  text += ", found \"" + cell + "\"";
  return text;
}

TableRow::TableRow(std::string_view text, std::string table, int row)
    : cells_(SplitCells(text)), table_(std::move(table)), row_(row) {}

// Split gives views into the row; copying them into strings lets the cells outlive the caller's
// text.
std::vector<std::string> TableRow::SplitCells(std::string_view row) {
  std::vector<std::string_view> cells = StringUtil::Split(row, '\t');
  return {cells.begin(), cells.end()};
}

std::optional<int> TableRow::ParseInt(std::string_view cell) {
  std::string_view s = DropPlus(StringUtil::Trim(cell));
  int value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // from_chars stops at the first character it cannot use, so "12a" yields 12 with end at the "a";
  // comparing end with the end of the text rejects it. A number outside the int range fails
  // through ec.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

std::optional<float> TableRow::ParseFloat(std::string_view cell) {
  std::string_view s = DropPlus(StringUtil::Trim(cell));
  float value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
  // from_chars also accepts "inf" and "nan", which isfinite turns away.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::vector<int>> TableRow::ParseIntArray(std::string_view cell) {
  try {
    return JsonUtil::FromJson<std::vector<int>>(cell);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Call this only after Next: the cursor has then passed the cell in question, hence next_ - 1.
void TableRow::Problem(const char* name, const char* expected, const std::string& cell, std::string detail) {
  problems_.push_back(CellProblem{table_, row_, next_ - 1, name, expected, cell, std::move(detail)});
}

// With 3 cells and 5 columns, the fourth request records the problem and the fifth returns null
// silently. The pointer stays valid because cells_ does not change after construction.
const std::string* TableRow::Next(const char* name, const char* expected) {
  int index = next_++;
  if (index < static_cast<int>(cells_.size())) return &cells_[index];
  if (!shortReported_) {
    shortReported_ = true;
    Problem(name, expected, "",
            "but the row ends after " + std::to_string(cells_.size()) + " cells (an empty last cell is dropped)");
  }
  return nullptr;
}

void TableRow::Column(const char* name, std::string& value) {
  if (const std::string* cell = Next(name, "text")) value = *cell;
}

template <class T, class Parse>
void TableRow::Read(const char* name, T& value, const char* expected, Parse parse, const char* detail) {
  const std::string* cell = Next(name, expected);
  if (!cell) return;
  if (auto parsed = parse(*cell))
    value = std::move(*parsed);
  else
    Problem(name, expected, *cell, detail);
}

void TableRow::Column(const char* name, int& value) { Read(name, value, "integer", ParseInt, ""); }

void TableRow::Column(const char* name, float& value) { Read(name, value, "decimal", ParseFloat, ""); }

void TableRow::Column(const char* name, std::vector<int>& value) {
  Read(name, value, "integer array", ParseIntArray, "a JSON array of integers or null");
}

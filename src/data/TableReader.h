#pragma once
// Reads one table section into its rows: lines cut at line feeds, trimmed, blank ones skipped,
// each remaining line one row whose cells the record's Columns(row) takes in order.
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/TableError.h"
#include "data/StringUtil.h"
#include "data/TableRow.h"
#include "platform/engine/FileNames.h"

template <class R>
class TableReader {
 public:
  using Key = std::remove_cvref_t<decltype(R::id)>;

  // Parses without touching the data folder. Malformed cells and repeated ids go to problems.
  static std::vector<R> Parse(std::string_view text, std::vector<CellProblem>& problems) {
    std::vector<R> rows;
    std::map<Key, int> lineOfId;
    int line = 0;
    for (std::string_view piece : StringUtil::Split(text, '\n')) {
      ++line;
      piece = StringUtil::Trim(piece);
      if (piece.empty()) continue;
      TableRow cells(piece, R::kClassName, line);
      R& row = rows.emplace_back(cells);
      problems.insert(problems.end(), cells.problems().begin(), cells.problems().end());
      if (!cells.problems().empty()) continue;
      if constexpr (requires { row.StoredProblems(); })
        for (auto& [field, why] : row.StoredProblems())
          problems.push_back(CellProblem{R::kClassName, line, ColumnOf(row, field), field, "a value within bounds",
                                         CellOf(piece, ColumnOf(row, field)), why});
      if (!IdProblem(row.id).empty()) {
        problems.push_back(CellProblem{R::kClassName, line, 0, "id", "an id usable in a file name", IdText(row.id),
                                       IdProblem(row.id)});
        continue;
      }
      auto [it, added] = lineOfId.try_emplace(row.id, line);
      if (!added)
        problems.push_back(CellProblem{R::kClassName, line, 0, "id", "an id not used before",
                                       IdText(row.id), "row " + std::to_string(it->second) + " has it already"});
    }
    return rows;
  }

  // Builds the table: every row bound to its record file (read back, or written with the package
  // values), the dictionary by id over the same objects. Throws TableError on a malformed section.
  static void GenerateData(std::string_view text, std::vector<R>& list, std::map<Key, R*>& dictionary) {
    std::vector<CellProblem> problems;
    list = Parse(text, problems);
    if (!problems.empty()) throw TableError(std::move(problems));
    dictionary.clear();
    for (R& row : list) {
      if constexpr (requires { row.Attach(std::string()); }) row.Attach(IdText(row.id));
      dictionary.emplace(row.id, &row);
    }
  }

  // Why an id cannot name a record file, or empty when it can.
  static std::string IdProblem(const Key& id) {
    if constexpr (std::is_same_v<Key, std::string>)
      return platform::FileNames::Problem(id);
    else
      return {};
  }

  static std::string IdText(const Key& id) {
    if constexpr (std::is_same_v<Key, std::string>)
      return id;
    else
      return std::to_string(id);
  }
 private:
  static int ColumnOf(R& row, const std::string& field) {
    ColumnNames names;
    row.Columns(names);
    for (size_t i = 0; i < names.names.size(); ++i)
      if (names.names[i] == field) return static_cast<int>(i);
    return 0;
  }
  static std::string CellOf(std::string_view piece, int column) {
    auto cells = TableRow::SplitCells(piece);
    return column < static_cast<int>(cells.size()) ? cells[column] : std::string();
  }
};

#pragma once
// One row of a table section, cut into its cells. A record reads its columns from it in order
// through Columns(row), constant and stored ones alike; a cell that does not parse is recorded as
// a problem, so one pass finds every malformed cell of a row and the record keeps a default in its
// place.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A malformed cell (or a missing one) and where it is.
struct CellProblem {
  std::string table;       // record class name
  int row = 0;             // line number in the section, from 1
  int column = 0;          // cell index, from 0 (the id); messages count from 1, as spreadsheets do
  std::string columnName;
  std::string expected;    // "text", "integer", "decimal", "integer array"
  std::string cell;        // the cell text as found
  std::string detail;      // what was wrong

  // "column 7 (coin): expected integer, found "12a"" and the like.
  std::string Describe() const;
};

class TableRow {
 public:
  TableRow(std::string_view text, std::string table, int row);

  void Column(const char* name, std::string& value);
  void Column(const char* name, int& value);
  void Column(const char* name, float& value);
  void Column(const char* name, std::vector<int>& value);
  // A stored column reads as any other; its bounds are the record's to check.
  template <class T, class... Bounds>
  void Stored(const char* name, T& value, Bounds...) {
    Column(name, value);
  }

  const std::vector<CellProblem>& problems() const { return problems_; }
  int row() const { return row_; }

  // The cell syntax, also for the table tool.
  static std::vector<std::string> SplitCells(std::string_view row);
  static std::optional<int> ParseInt(std::string_view cell);
  static std::optional<float> ParseFloat(std::string_view cell);
  // A JSON array of integers or "null" (no array, read as empty).
  static std::optional<std::vector<int>> ParseIntArray(std::string_view cell);

 private:
  // The next cell, or null when the row has run out (reported once).
  const std::string* Next(const char* name, const char* expected);
  void Problem(const char* name, const char* expected, const std::string& cell, std::string detail);
  // Parses the next cell into value, or records why it does not parse.
  template <class T, class Parse>
  void Read(const char* name, T& value, const char* expected, Parse parse, const char* detail);

  std::vector<std::string> cells_;
  std::string table_;
  int row_;
  int next_ = 0;
  bool shortReported_ = false;
  std::vector<CellProblem> problems_;
};

// Collects a record's column names, for the header line of the source tables.
class ColumnNames {
 public:
  template <class T>
  void Column(const char* name, T&) {
    names.emplace_back(name);
  }
  template <class T, class... Bounds>
  void Stored(const char* name, T& value, Bounds...) {
    Column(name, value);
  }
  std::vector<std::string> names;
};

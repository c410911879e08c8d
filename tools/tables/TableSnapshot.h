#pragma once
// The values of the twelve tables as one of four places holds them, brought to one shape so that
// any two can be compared: a folder of source tables, a table package, a folder of the override
// files a table server hosts, or a data folder's record files.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

struct TableSnapshot {
  enum class Kind { SourceTables, Package, Overrides, RecordFiles };

  struct Row {
    std::string id;                 // empty for override elements, which are matched by position
    nlohmann::ordered_json fields;  // field name -> value
  };

  Kind kind = Kind::SourceTables;
  std::string origin;  // the path, for headings
  std::map<std::string, std::vector<Row>> tables;

  // Reads whatever lies at path; null with a message in error when it is none of the four.
  static std::optional<TableSnapshot> Load(const std::filesystem::path& path, std::string& error);
  static const char* KindName(Kind kind);
};

// One difference between two snapshots, by table, row and field.
struct TableDifference {
  std::string table;
  std::string row;    // the row id, or "#i" for a row known only by position
  std::string field;  // empty when the whole row is only on one side
  std::string a, b;   // the values as JSON text; "(none)" on the side that lacks the row
};

// The differences of the fields both sides hold, and the rows only one side has. Field names are
// matched without regard to case (override files use property names); decimals that agree to
// single precision are equal. Override elements are matched to the other side's rows by position.
std::vector<TableDifference> DiffSnapshots(const TableSnapshot& a, const TableSnapshot& b);

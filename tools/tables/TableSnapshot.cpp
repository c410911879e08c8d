/*
 * Turns what lies at a path into rows of an id and JSON fields, and compares two such sets. Load
 * picks a reader from the kind of place it finds: source tables and packages are parsed through
 * ParseSections, while override and record files are taken as the JSON they hold. A bad section
 * stops the load with an error, but a bad JSON file is only logged and skipped, so a snapshot can
 * lack tables. DiffSnapshots passes over a table that either side lacks, pairs the rest row by row
 * and leaves the fields to DiffRow.
 */
#include "TableSnapshot.h"

#include <algorithm>
#include <cctype>
#include <type_traits>

#include "SourceTable.h"
#include "TableTypes.h"
#include "data/JsonUtil.h"
#include "data/TableReader.h"
#include "data/Utility.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

namespace fs = std::filesystem;

namespace {

// Every column of a parsed row under its column name, the id left out: it keys the row.
struct ColumnValues {
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  template <class T>
  void Column(const char* name, T& value) {
    if (std::string_view(name) == "id") return;
    // Assigned directly, a float would be stored as a double, and 0.1f would print as
    // 0.10000000149011612.
    if constexpr (std::is_same_v<T, float>)
      values[name] = JsonUtil::FloatValue(value);
    else
      values[name] = value;
  }
  template <class T, class... Bounds>
  void Stored(const char* name, T& value, Bounds...) {
    // The bounds are dropped: a snapshot shows the parsed value and clamps nothing here.
    Column(name, value);
  }
};

// Parses the twelve sections (in package order) into snapshot rows; false with error on a
// malformed cell, which `check` describes in full.
bool ParseSections(const std::vector<std::string>& sections, TableSnapshot& snapshot, std::string& error) {
  // Moves on once per record type, so the caller must pass the sections in package order with
  // those ahead of the first table already taken off.
  size_t index = 0;
  ForEachTable([&]<class R>() {
    // ForEachTable cannot be stopped from inside, so after a failure the remaining calls return at
    // once and the first error is kept.
    if (!error.empty()) return;
    std::vector<CellProblem> problems;
    std::vector<R> rows = TableReader<R>::Parse(sections[index++], problems);
    if (!problems.empty()) {
      error = std::string(R::kClassName) + " row " + std::to_string(problems.front().row) + ": " +
              problems.front().Describe() + " (run check for every problem)";
      return;
    }
    // Creates the entry even when the section has no rows. An empty table thus counts as held, and
    // the other side's rows are reported as missing from it.
    auto& out = snapshot.tables[R::kClassName];
    for (R& row : rows) {
      ColumnValues values;
      row.Columns(values);
      out.push_back({TableReader<R>::IdText(row.id), std::move(values.values)});
    }
  });
  return error.empty();
}

// One source table is enough for Load to choose this reader, but here every table must be
// readable: the first that is not ends the load.
bool LoadSourceTables(const fs::path& folder, TableSnapshot& snapshot, std::string& error) {
  std::vector<std::string> sections;
  for (const char* table : TablePackage::kTableNames) {
    auto source = SourceTable::Read(folder, table);
    if (!source) {
      error = SourceTable::FileOf(folder, table).string() + ": cannot be read";
      return false;
    }
    sections.push_back(source->section);
  }
  return ParseSections(sections, snapshot, error);
}

bool LoadPackage(const fs::path& file, TableSnapshot& snapshot, std::string& error) {
  auto text = platform::Files::ReadRegularFile(file, SourceTable::kMaxFileBytes, error);
  if (!text) return false;
  std::vector<std::string> sections;
  // An exception from the decryption or the split becomes a message naming the file instead of
  // leaving Load.
  try {
    sections = TablePackage::Split(QvGame::Utility::RijndaelDecrypt(*text, QvGame::Utility::DataKey()));
  } catch (const std::exception& e) {
    error = file.string() + ": cannot be decrypted with the data key: " + e.what();
    return false;
  }
  // Sections beyond the expected count pass, and ParseSections does not read them.
  if (static_cast<int>(sections.size()) < TablePackage::kSectionCount) {
    error = file.string() + ": has " + std::to_string(sections.size()) + " sections, not " +
            std::to_string(TablePackage::kSectionCount);
    return false;
  }
  sections.erase(sections.begin(), sections.begin() + TablePackage::kFirstTableSection);
  return ParseSections(sections, snapshot, error);
}

// A file that is not what it should be is logged and left out; the rest is still compared.
std::optional<nlohmann::ordered_json> ReadJson(const fs::path& file) {
  std::string error;
  auto text = platform::Files::ReadRegularFile(file, SourceTable::kMaxFileBytes, error);
  if (!text) {
    platform::Log::Warning("{}; left out of the comparison", error);
    return std::nullopt;
  }
  // With exceptions turned off, the parser returns a discarded value for malformed text, which the
  // next test catches.
  auto parsed = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (parsed.is_discarded()) {
    platform::Log::Warning("{}: not JSON; left out of the comparison", file.string());
    return std::nullopt;
  }
  return parsed;
}

void LoadOverrides(const fs::path& folder, TableSnapshot& snapshot) {
  for (const char* table : TablePackage::kTableNames) {
    fs::path file = folder / (std::string(table) + ".json");
    if (!fs::exists(file)) continue;
    auto parsed = ReadJson(file);
    if (!parsed) continue;
    if (!parsed->is_array()) {
      platform::Log::Warning("{}: not a JSON array; left out of the comparison", file.string());
      continue;
    }
    // The entry is made only once the file has proved to be an array. Made earlier, a bad file
    // would look like an empty table, and all its rows would be reported as missing.
    auto& rows = snapshot.tables[table];
    // An element that is not an object becomes an empty one rather than being skipped, so those
    // after it keep their positions: in [{..}, 5, {..}] the last stays at index 2.
    for (auto& element : *parsed) rows.push_back({"", element.is_object() ? element : nlohmann::ordered_json::object()});
  }
}

void LoadRecordFiles(const fs::path& folder, TableSnapshot& snapshot) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder / "json"))
    if (entry.is_regular_file()) files.push_back(entry.path());
  // Directory iteration has no set order; sorting makes the output the same from run to run.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    std::string name = file.filename().string();
    // The first underscore parts table from id, so SlotData_a_b is row a_b of SlotData. Other
    // files in the folder are passed over without a warning.
    size_t cut = name.find('_');
    if (cut == std::string::npos || TablePackage::SectionOf(name.substr(0, cut)) < 0) continue;
    auto parsed = ReadJson(file);
    if (!parsed) continue;
    if (!parsed->is_object()) {
      platform::Log::Warning("{}: not a JSON object; left out of the comparison", file.string());
      continue;
    }
    snapshot.tables[name.substr(0, cut)].push_back({name.substr(cut + 1), std::move(*parsed)});
  }
}

bool HoldsAny(const fs::path& folder, const char* extension) {
  for (const char* table : TablePackage::kTableNames)
    if (fs::exists(folder / (std::string(table) + extension))) return true;
  return false;
}

std::string Lower(std::string s) {
  // std::tolower is undefined for negative values, which a plain char may hold, hence the unsigned
  // char.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// Returns a pointer into fields, valid only as long as they are, or null when no name matches.
const nlohmann::ordered_json* FieldOf(const nlohmann::ordered_json& fields, const std::string& name) {
  std::string wanted = Lower(name);
  for (auto it = fields.begin(); it != fields.end(); ++it)
    if (Lower(it.key()) == wanted) return &it.value();
  return nullptr;
}

// Once either number is a decimal both are narrowed to float, so 0.1 equals the widened 0.1f, and
// 2 equals 2.0. Two integers are compared exactly, because as floats 16777217 and 16777216 would
// be equal.
bool SameValue(const nlohmann::ordered_json& a, const nlohmann::ordered_json& b) {
  if (a.is_number() && b.is_number() && (a.is_number_float() || b.is_number_float()))
    return static_cast<float>(a.get<double>()) == static_cast<float>(b.get<double>());
  return a == b;
}

void DiffRow(const std::string& table, const std::string& label, const nlohmann::ordered_json& a,
             const nlohmann::ordered_json& b, std::vector<TableDifference>& out) {
  // One pass over a is enough, since a field counts only when both sides hold it. The difference
  // carries a's spelling of the name.
  for (auto it = a.begin(); it != a.end(); ++it) {
    const nlohmann::ordered_json* other = FieldOf(b, it.key());
    if (other && !SameValue(it.value(), *other)) out.push_back({table, label, it.key(), it.value().dump(), other->dump()});
  }
}

}  // namespace

const char* TableSnapshot::KindName(Kind kind) {
  switch (kind) {
    case Kind::SourceTables: return "source tables";
    case Kind::Package: return "table package";
    case Kind::Overrides: return "override files";
    case Kind::RecordFiles: return "record files";
  }
  return "";
}

std::optional<TableSnapshot> TableSnapshot::Load(const fs::path& path, std::string& error) {
  TableSnapshot snapshot;
  snapshot.origin = path.string();
  // With an error code these tests answer false instead of throwing, so a missing path ends at the
  // last message.
  std::error_code ec;
  // The order decides mixed folders: a json subfolder wins over source tables, and source tables
  // win over override files.
  if (fs::is_regular_file(path, ec)) {
    snapshot.kind = Kind::Package;
    if (!LoadPackage(path, snapshot, error)) return std::nullopt;
  } else if (fs::is_directory(path / "json", ec)) {
    snapshot.kind = Kind::RecordFiles;
    LoadRecordFiles(path, snapshot);
  } else if (fs::is_directory(path, ec) && HoldsAny(path, ".tsv")) {
    snapshot.kind = Kind::SourceTables;
    if (!LoadSourceTables(path, snapshot, error)) return std::nullopt;
  } else if (fs::is_directory(path, ec) && HoldsAny(path, ".json")) {
    snapshot.kind = Kind::Overrides;
    LoadOverrides(path, snapshot);
  } else {
    error = path.string() +
            ": is neither a table package, a folder of source tables (.tsv), a folder of override files "
            "(<Table>.json) nor a data folder (with json/)";
    return std::nullopt;
  }
  return snapshot;
}

std::vector<TableDifference> DiffSnapshots(const TableSnapshot& a, const TableSnapshot& b) {
  std::vector<TableDifference> out;
  // Override rows have empty ids, so matching by id could not tell them apart.
  const bool byPosition = a.kind == TableSnapshot::Kind::Overrides || b.kind == TableSnapshot::Kind::Overrides;
  for (const char* table : TablePackage::kTableNames) {
    auto ia = a.tables.find(table), ib = b.tables.find(table);
    // A table that one side does not hold at all (an override set covers six) is not compared.
    if (ia == a.tables.end() || ib == b.tables.end()) continue;
    const auto& rowsA = ia->second;
    const auto& rowsB = ib->second;
    // The empty field name marks a whole-row difference, and the "(none)" text tells which side
    // lacks it.
    auto onlyOne = [&](const std::string& label, bool inA) {
      out.push_back({table, label, "", inA ? "(row)" : "(none)", inA ? "(none)" : "(row)"});
    };
    if (byPosition) {
      for (size_t i = 0; i < std::max(rowsA.size(), rowsB.size()); ++i) {
        // Takes whichever side has an id, a's first. With override files on both sides, the third
        // row is "#2".
        std::string label = i < rowsA.size() && !rowsA[i].id.empty()   ? rowsA[i].id
                            : i < rowsB.size() && !rowsB[i].id.empty() ? rowsB[i].id
                                                                       : "#" + std::to_string(i);
        if (i >= rowsA.size() || i >= rowsB.size())
          onlyOne(label, i < rowsA.size());
        else
          DiffRow(table, label, rowsA[i].fields, rowsB[i].fields, out);
      }
      continue;
    }
    for (const auto& row : rowsA) {
      // The first row with the id is taken, so rows of A that repeat an id are all compared with
      // the same row of B.
      auto match = std::find_if(rowsB.begin(), rowsB.end(), [&](const auto& r) { return r.id == row.id; });
      if (match == rowsB.end())
        onlyOne(row.id, true);
      else
        DiffRow(table, row.id, row.fields, match->fields, out);
    }
    // Shared rows were compared above; this pass only adds those that A lacks.
    for (const auto& row : rowsB)
      if (std::none_of(rowsA.begin(), rowsA.end(), [&](const auto& r) { return r.id == row.id; })) onlyOne(row.id, false);
  }
  return out;
}

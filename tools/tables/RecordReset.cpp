/*
 * Deletes the record files of chosen tables from the json folder, but only after each table name
 * has proved known and the folder has been found, so a mistyped name removes nothing.
 */
#include "RecordReset.h"

#include <algorithm>

#include "data/TablePackage.h"

namespace fs = std::filesystem;

std::vector<fs::path> RecordReset::Reset(const fs::path& dataFolder, const std::vector<std::string>& tables,
                                         std::vector<std::string>& problems) {
  std::vector<fs::path> removed;
  fs::path json = dataFolder / "json";
  for (const std::string& table : tables)
    if (TablePackage::SectionOf(table) < 0) problems.push_back("\"" + table + "\" is not a table name");
  if (!problems.empty()) return removed;
  std::error_code ec;
  if (!fs::is_directory(json, ec)) {
    problems.push_back(json.string() + ": no record files here (not a data folder?)");
    return removed;
  }
  for (const auto& entry : fs::directory_iterator(json, ec)) {
    if (!entry.is_regular_file()) continue;
    std::string name = entry.path().filename().string();
    // The table FruitData matches "FruitData_3" but not "FruitData_", which has no id after the
    // underscore.
    bool named = std::any_of(tables.begin(), tables.end(), [&](const std::string& table) {
      return name.size() > table.size() + 1 && name.compare(0, table.size() + 1, table + "_") == 0;
    });
    if (!named) continue;
    if (fs::remove(entry.path(), ec))
      removed.push_back(entry.path());
    else
      problems.push_back(entry.path().string() + ": cannot be removed: " + ec.message());
  }
  // Directory order is unspecified, so sorting gives the caller a stable list.
  std::sort(removed.begin(), removed.end());
  return removed;
}

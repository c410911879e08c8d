#pragma once
// The manager of a table with stored fields: builds it from its section, writes the list JSON of
// the registry's rows and applies a list JSON (a remote override or a storage snapshot) through
// the rows' property setters.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "data/TableReader.h"
#include "data/TableRules.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Log.h"

template <class R, std::vector<R> GameData::*List>
class RecordManager : public TableReader<R> {
 public:
  static std::string SerializeObject() {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (R& row : GameData::Instance().*List) list.push_back(row.ToListJson());
    return list.dump();
  }

  // Element i goes to row i; a key an element lacks leaves its field as it is. Absent or empty
  // text changes nothing. The elements are checked against the fields and the table's rules
  // before anything is stored: the first one that does not fit, or that the rules refuse, is
  // logged and it and the elements after it change nothing; a table the download would leave
  // breaking a rule of the whole table is not changed at all.
  static void DeserializeObject(const std::optional<std::string>& json) {
    if (!json || json->empty()) return;
    std::string error;
    auto document = platform::JsonText::Parse(*json, error);
    if (!document || !document->is_array()) {
      platform::Log::Warning("{} list JSON is not a JSON array{}; nothing changed", R::kClassName,
                             error.empty() ? "" : " (" + error + ")");
      return;
    }
    const nlohmann::json& parsed = *document;
    std::vector<R>& rows = GameData::Instance().*List;
    size_t count = parsed.size();
    if (count > rows.size()) {
      platform::Log::Warning("{} list JSON has {} elements for {} rows; the extra ones are ignored", R::kClassName,
                             parsed.size(), rows.size());
      count = rows.size();
    }
    std::vector<R> candidate = rows;
    for (size_t i = 0; i < count; ++i) {
      try {
        candidate[i] = rows[i].WithListJson(parsed[i]);
      } catch (const std::exception& e) {
        Refuse(rows, i, e.what());
        count = i;
        break;
      }
    }
    count = WithinRules(rows, candidate, count);
    std::set<std::string> absent;
    for (size_t i = 0; i < count; ++i)
      for (const std::string& field : rows[i].ApplyListJson(parsed[i])) absent.insert(record_json::PropertyName(field));
    if (!absent.empty()) {
      std::string keys;
      for (const std::string& key : absent) keys += (keys.empty() ? "" : ", ") + key;
      platform::Log::Info("{} list JSON leaves out {}; those fields keep their values", R::kClassName, keys);
    }
  }

 private:
  static void Refuse(const std::vector<R>& rows, size_t element, const std::string& why) {
    platform::Log::Warning("{} list JSON element {} (row \"{}\"): {}; it and the elements after it are ignored",
                           R::kClassName, element, TableReader<R>::IdText(rows[element].id), why);
  }

  // How many of the first count elements the table's rules let through; candidate holds the rows
  // as they would be. A problem the current rows have already is not the download's.
  static size_t WithinRules(const std::vector<R>& rows, std::vector<R>& candidate, size_t count) {
    const GameData& tables = GameData::Instance();
    const std::vector<RuleProblem> before = TableRules::Check(rows, tables);
    while (count > 0) {
      std::vector<RuleProblem> problems = TableRules::Check(candidate, tables);
      std::erase_if(problems, [&](const RuleProblem& p) { return std::ranges::find(before, p) != before.end(); });
      if (problems.empty()) break;
      const RuleProblem& first = *std::ranges::min_element(problems, {}, &RuleProblem::row);
      if (first.row < count) {
        Refuse(rows, first.row, first.message);
        count = first.row;
      } else {
        platform::Log::Warning("{} list JSON would leave the table breaking a rule: {}; nothing changed", R::kClassName,
                               first.message);
        count = 0;
      }
      std::copy(rows.begin() + static_cast<ptrdiff_t>(count), rows.end(), candidate.begin() + static_cast<ptrdiff_t>(count));
    }
    return count;
  }
};

#pragma once
// The manager of a table with stored fields: builds it from its section, writes the list JSON of
// the registry's rows and applies a list JSON (a remote override or a storage snapshot) through
// the rows' property setters.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "data/TableReader.h"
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

  // Element i goes to row i. Absent or empty text changes nothing; text that is not an array of
  // fitting objects stops at the first bad element, keeping what was applied before it.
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
    for (size_t i = 0; i < parsed.size(); ++i) {
      if (i >= rows.size()) {
        platform::Log::Warning("{} list JSON has {} elements for {} rows; the extra ones are ignored", R::kClassName,
                               parsed.size(), rows.size());
        return;
      }
      try {
        rows[i].ApplyListJson(parsed[i]);
      } catch (const std::exception& e) {
        platform::Log::Warning("{} list JSON element {} (row \"{}\"): {}; it and the elements after it are ignored",
                               R::kClassName, i, TableReader<R>::IdText(rows[i].id), e.what());
        return;
      }
    }
  }
};

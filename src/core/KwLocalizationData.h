#pragma once
// One language's text table in memory, and its JSON form: one flat object of key -> text, led by
// "LanguageType".
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace QvGame {

class KwLocalizationData {
 public:
  static constexpr const char* kLanguageTypeKey = "LanguageType";

  std::string LanguageType;
  std::map<std::string, std::string> LanguageData;

  // Adds every member of the object. A member whose value is not a text is not taken; its key is
  // reported in problems.
  void FromJsonData(const nlohmann::json& object, std::vector<std::string>& problems);
  // The table as one line of JSON: "LanguageType" first, then every key in order.
  std::string ToString() const;
};

}  // namespace QvGame

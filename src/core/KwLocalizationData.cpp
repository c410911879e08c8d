/*
 * Converts a text table from and to flat JSON.
 */
#include "core/KwLocalizationData.h"

namespace QvGame {

// Merges into the current table: a repeated key takes the new text, and keys absent from the
// object stay. A numeric "count" is reported as "count" is number, not a text.
void KwLocalizationData::FromJsonData(const nlohmann::json& object, std::vector<std::string>& problems) {
  for (auto& [key, value] : object.items()) {
    if (!value.is_string()) {
      problems.push_back("\"" + key + "\" is " + std::string(value.type_name()) + ", not a text");
      continue;
    }
    LanguageData[key] = value.get<std::string>();
  }
  // The entry also stays in LanguageData, which is why ToString skips it there.
  if (auto it = LanguageData.find(kLanguageTypeKey); it != LanguageData.end()) LanguageType = it->second;
}

std::string KwLocalizationData::ToString() const {
  // Texts are escaped: table cells hold quotes and line breaks, and the file must stay JSON.
  auto quoted = [](const std::string& text) { return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); };
  std::string out = "{" + quoted(kLanguageTypeKey) + ":" + quoted(LanguageType);
  for (auto& [key, text] : LanguageData) {
    if (key == kLanguageTypeKey) continue;
    out += "," + quoted(key) + ":" + quoted(text);
  }
  return out + "}";
}

}  // namespace QvGame

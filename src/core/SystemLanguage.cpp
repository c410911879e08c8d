/*
 * Splits a POSIX locale name into language and territory and looks the language up in a fixed
 * table. CurrentSystemLanguage takes a locale name from the environment and hands it to
 * SystemLanguageFromLocale, so one set of rules applies. Matching is case-sensitive.
 */
#include "core/SystemLanguage.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace QvGame {

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
  // "zh_TW.UTF-8@euro" -> language "zh", territory "TW".
  std::string_view base = locale.substr(0, locale.find_first_of(".@"));
  std::string_view language = base.substr(0, base.find_first_of("_-"));
  // The size check keeps substr in range: "fr" has no separator, so starting at 2 + 1 would pass
  // its end and throw.
  std::string_view territory = language.size() < base.size() ? base.substr(language.size() + 1) : std::string_view{};
  if (language == "zh") {
    if (territory == "TW" || territory == "HK" || territory == "MO" || territory == "Hant") return SystemLanguage::ChineseTraditional;
    if (territory.empty()) return SystemLanguage::Chinese;
    // Other territories, such as "CN" or "SG", count as simplified.
    return SystemLanguage::ChineseSimplified;
  }
  static constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
      {"en", SystemLanguage::English},    {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
      {"it", SystemLanguage::Italian},    {"ru", SystemLanguage::Russian},    {"es", SystemLanguage::Spanish},
      {"pt", SystemLanguage::Portuguese}, {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},
      {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},     {"ar", SystemLanguage::Arabic},
      {"nl", SystemLanguage::Dutch},      {"pl", SystemLanguage::Polish},     {"vi", SystemLanguage::Vietnamese},
      {"id", SystemLanguage::Indonesian}, {"C", SystemLanguage::English},     {"POSIX", SystemLanguage::English},
  };
  for (auto& [code, value] : kCodes)
    if (language == code) return value;
  return SystemLanguage::Unknown;
}

SystemLanguage CurrentSystemLanguage() {
  if (const char* list = std::getenv("LANGUAGE"); list && *list) {
    std::string_view first(list);
    // "de:en" gives "de"; a list that starts with a colon gives an empty entry and falls through
    // to the other variables.
    first = first.substr(0, first.find(':'));
    if (!first.empty()) return SystemLanguageFromLocale(first);
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return SystemLanguageFromLocale(value);
  // Reached only when no variable holds text; an unrecognised locale gives Unknown instead.
  return SystemLanguage::English;
}

}  // namespace QvGame

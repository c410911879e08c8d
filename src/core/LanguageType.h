#pragma once
// The languages the game has text tables for; the names are the tables' file names.
#include <optional>
#include <string_view>

namespace QvGame {

enum class LanguageType { EN = 0, CN = 1, FR = 2, GE = 3, IT = 4, RU = 5, SP = 6, PT = 7, TA = 8, TK = 9 };

std::string_view LanguageTypeName(LanguageType type);
std::optional<LanguageType> LanguageTypeFromName(std::string_view name);

}  // namespace QvGame

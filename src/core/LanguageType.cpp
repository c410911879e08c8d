/*
 * Maps languages to table names and back by using the enum value as the array index, so kNames
 * must keep the order of LanguageType.
 */
#include "core/LanguageType.h"

#include <array>

namespace QvGame {
namespace {
constexpr std::array<std::string_view, 10> kNames = {"EN", "CN", "FR", "GE", "IT", "RU", "SP", "PT", "TA", "TK"};
}

// A value outside the array gives "EN".
std::string_view LanguageTypeName(LanguageType type) {
  auto index = static_cast<size_t>(type);
  return index < kNames.size() ? kNames[index] : kNames[0];
}

// The match is exact, including case.
std::optional<LanguageType> LanguageTypeFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<LanguageType>(i);
  return std::nullopt;
}

}  // namespace QvGame

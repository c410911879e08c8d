/*
 * Converts between the package's plain text and its sections, and finds a table's section by name.
 */
#include "data/TablePackage.h"

#include <stdexcept>

#include "data/StringUtil.h"

namespace TablePackage {

int SectionOf(std::string_view tableName) {
  // ReleaseData, at index 9, gives section 13.
  for (size_t i = 0; i < kTableNames.size(); ++i)
    if (tableName == kTableNames[i]) return kFirstTableSection + static_cast<int>(i);
  return -1;
}

std::vector<std::string> Split(std::string_view plain) {
  std::vector<std::string_view> sections = StringUtil::Split(plain, kSeparator);
  return {sections.begin(), sections.end()};
}

std::string Join(const std::vector<std::string>& tables) {
  if (tables.size() != kTableNames.size()) throw std::invalid_argument("the package holds exactly twelve tables");
  std::string plain;
  // Four leading separators make the four empty sections; eleven more between the twelve tables
  // bring the total to sixteen sections.
  for (int i = 0; i < kFirstTableSection; ++i) plain += kSeparator;
  for (size_t i = 0; i < tables.size(); ++i) {
    if (i > 0) plain += kSeparator;
    plain += tables[i];
  }
  return plain;
}

}  // namespace TablePackage

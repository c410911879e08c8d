#pragma once
// The layout of the table package: sixteen sections joined by tab, grave accent, tab; four that
// the game does not read, then the twelve tables in the order of their record class names.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace TablePackage {

constexpr const char* kResourcePath = "GameData/TableData/gamedata";
constexpr std::string_view kSeparator = "\t`\t";
constexpr int kFirstTableSection = 4;
constexpr std::array<const char*, 12> kTableNames = {
    "ClaimTimerData", "FruitData", "GiftOnShopData", "GlobalConfigData", "IapProduct", "LotteryData",
    "NotificationData", "PersonalInformationData", "Profile", "ReleaseData", "SlotData", "WheelData"};
constexpr int kSectionCount = kFirstTableSection + static_cast<int>(kTableNames.size());

// The package section of a table, or -1 for an unknown name.
int SectionOf(std::string_view tableName);
// Cuts the plain text at every separator; two adjacent separators enclose an empty section.
std::vector<std::string> Split(std::string_view plain);
// The plain text of the twelve table sections (in kTableNames order) behind four empty ones.
std::string Join(const std::vector<std::string>& tables);

}  // namespace TablePackage

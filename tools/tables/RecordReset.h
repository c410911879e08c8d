#pragma once
// Puts tables of a data folder back on the package values. Record files win over the package
// while they exist, so an existing save does not see a rebuilt table until its files are gone;
// the game writes them anew from the package at its next start.
#include <filesystem>
#include <string>
#include <vector>

namespace RecordReset {

// Removes json/<Table>_<id> of each named table; returns the files removed. Unknown table names
// and files that cannot be removed go to problems.
std::vector<std::filesystem::path> Reset(const std::filesystem::path& dataFolder, const std::vector<std::string>& tables,
                                         std::vector<std::string>& problems);

}  // namespace RecordReset

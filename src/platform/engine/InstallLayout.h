#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace platform::InstallLayout {

// Where the programs find their files. An installed program (prefix/bin, prefix/games) finds them under
// prefix/share/pegdrop, relative to itself, so the tree still works once moved; a program run
// from the build tree finds the source and build folders it was built from.

// The folder holding the running program.
std::filesystem::path ProgramFolder();

// True when the running program sits in an installed tree.
bool Installed();

// The shipped resources (Settings.json, templates, scenes, localization).
std::filesystem::path ShippedAssets();

// The resources made by the build (art, sounds, the table package).
std::filesystem::path GeneratedAssets();

// The source tables the table tool reads by default.
std::filesystem::path SourceTables();

// The simulator's report scripts.
std::filesystem::path SimScripts();

// Another of the project's programs: in the prefix when installed, in its build folder otherwise.
std::filesystem::path Program(std::string_view name);

}  // namespace platform::InstallLayout

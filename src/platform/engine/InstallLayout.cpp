/*
 * Finds the running program's folder and picks each resource path from it. Installed decides
 * between the share folder beside the program's folder and the build-time paths; nothing is
 * cached, so every lookup checks the disk again.
 */
#include "platform/engine/InstallLayout.h"

#include <system_error>

namespace platform::InstallLayout {

namespace fs = std::filesystem;

namespace {

// prefix/share/pegdrop for a program in prefix/bin or prefix/games.
fs::path ShareFolder() { return ProgramFolder().parent_path() / "share" / "pegdrop"; }

}  // namespace

fs::path ProgramFolder() {
  std::error_code error;
  // The link gives the program's own path, whatever the working directory; if it cannot be read,
  // the current folder stands in.
  fs::path self = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::current_path(error) : self.parent_path();
}

bool Installed() {
  std::error_code error;
  return fs::is_regular_file(ShareFolder() / "assets" / "Settings.json", error);
}

fs::path ShippedAssets() { return Installed() ? ShareFolder() / "assets" : fs::path(PEGDROP_ASSETS_DIR); }

fs::path GeneratedAssets() {
  return Installed() ? ShareFolder() / "generated-assets" : fs::path(PEGDROP_GENERATED_ASSETS_DIR);
}

fs::path SourceTables() { return Installed() ? ShareFolder() / "tables" : fs::path(PEGDROP_SOURCE_DIR) / "tables"; }

fs::path SimScripts() { return Installed() ? ShareFolder() / "sim" : fs::path(PEGDROP_SOURCE_DIR) / "tools" / "sim"; }

fs::path Program(std::string_view name) {
  if (Installed()) return ProgramFolder().parent_path() / (name == "pegdrop" ? "games" : "bin") / name;
  if (name == "pegdrop") return fs::path(PEGDROP_BINARY_DIR) / "src" / "app" / name;
  // A name without a dash stays whole: find gives npos, and npos + 1 wraps to 0.
  std::string_view tool = name.substr(name.find('-') + 1);  // pegdrop-tables is built in tools/tables
  return fs::path(PEGDROP_BINARY_DIR) / "tools" / tool / name;
}

}  // namespace platform::InstallLayout

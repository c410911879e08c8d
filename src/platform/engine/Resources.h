#pragma once
// Run-time resources addressed by path ("View/GetBallView" -> <folder>/View/GetBallView.json),
// looked up in each search folder in turn: a designer's --assets folder, the build's generated
// assets, the shipped assets.
#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Resources {
 public:
  static void SetSearchPaths(std::vector<std::filesystem::path> folders);
  static const std::vector<std::filesystem::path>& SearchPaths();

  // A path that stays inside every search folder: relative, without "." or ".." parts, back
  // slashes or NUL.
  static bool IsResourcePath(std::string_view path);
  // The file of a resource: the first folder holding path + one of the extensions; none (logged)
  // for a path that would leave the asset folders.
  static std::optional<std::filesystem::path> Find(
      std::string_view path, std::initializer_list<std::string_view> extensions = {".json", ".txt", ".bytes", ""});
  static std::optional<std::string> LoadText(std::string_view path);
  // Parses a JSON resource; a missing file or a parse error is logged with the file and position.
  static std::optional<nlohmann::json> LoadJson(std::string_view path);
  // Resource paths (without extension) of every file under folder with the extension, each once.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension);
};

}  // namespace platform

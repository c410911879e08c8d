/*
 * Turns resource paths into files by trying the search folders in order, so an earlier folder
 * overrides a later one. Find does the path check and the lookup for both loaders, while List
 * walks the same folders and returns paths in the form Find accepts. SetSearchPaths must come
 * first, since with no folders nothing is found.
 */
#include "platform/engine/Resources.h"

#include <set>

#include "platform/engine/Files.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Log.h"

namespace platform {
namespace fs = std::filesystem;
namespace {
std::vector<fs::path>& Folders() {
  static std::vector<fs::path> folders;
  return folders;
}
}  // namespace

bool Resources::IsResourcePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find('\0') != std::string_view::npos)
    return false;
  // Whole parts are compared, so "a/../b" is refused but "a..b" passes.
  for (const auto& part : fs::path(path))
    if (part == ".." || part == ".") return false;
  return true;
}

void Resources::SetSearchPaths(std::vector<fs::path> folders) { Folders() = std::move(folders); }
const std::vector<fs::path>& Resources::SearchPaths() { return Folders(); }

std::optional<fs::path> Resources::Find(std::string_view path, std::initializer_list<std::string_view> extensions) {
  if (!IsResourcePath(path)) {
    Log::Error("resource path \"{}\" is refused: it must stay inside the asset folders", path);
    return std::nullopt;
  }
  // Folder order outranks extension order: a .txt in the first folder wins over a .json in the
  // second.
  for (const fs::path& folder : Folders())
    for (std::string_view ext : extensions) {
      // The extension is appended as text, so a dot already in the name survives.
      fs::path candidate = folder / (std::string(path) + std::string(ext));
      std::error_code ec;
      if (fs::is_regular_file(candidate, ec)) return candidate;
    }
  return std::nullopt;
}

// Unlike LoadJson, this logs nothing when the file is not found.
std::optional<std::string> Resources::LoadText(std::string_view path) {
  auto file = Find(path);
  if (!file) return std::nullopt;
  return Files::ReadText(*file);
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
  auto file = Find(path, {".json"});
  if (!file) {
    Log::Error("resource \"{}\" not found", path);
    return std::nullopt;
  }
  auto text = Files::ReadText(*file);
  if (!text) {
    Log::Error("resource file {} cannot be read", file->string());
    return std::nullopt;
  }
  std::string error;
  auto parsed = JsonText::Parse(*text, error);
  if (!parsed) Log::Error("resource file {} is not valid JSON: {}", file->string(), error);
  return parsed;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
  // The set merges a resource present in several folders into one entry and sorts the result.
  std::set<std::string> found;
  for (const fs::path& root : Folders()) {
    fs::path dir = root / std::string(folder);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) continue;
    for (auto& entry : fs::recursive_directory_iterator(dir, ec)) {
      if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
      // Taken relative to the search root, not to the listed folder, so listing "View" gives
      // "View/GetBallView", ready to pass to Find.
      fs::path rel = fs::relative(entry.path(), root, ec);
      rel.replace_extension();
      found.insert(rel.generic_string());
    }
  }
  return {found.begin(), found.end()};
}

}  // namespace platform

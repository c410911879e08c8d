/*
 * Makes a temporary asset folder when it is first needed, puts it ahead of the other resource
 * search paths, and deletes it with the object.
 */
#include "support/ScratchAssets.h"

#include <fstream>

#include "platform/engine/Resources.h"
#include "support/EngineFixture.h"

namespace testing_support {

ScratchAssets::~ScratchAssets() {
  std::error_code ec;
  if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
}

const std::filesystem::path& ScratchAssets::dir() {
  if (dir_.empty()) {
    dir_ = MakeTempFolder("pegdrop-assets");
    auto paths = platform::Resources::SearchPaths();
    paths.insert(paths.begin(), dir_);
    platform::Resources::SetSearchPaths(paths);
  }
  return dir_;
}

std::filesystem::path ScratchAssets::Write(const std::string& path, const std::string& text) {
  std::filesystem::path file = dir() / path;
  if (!file.has_extension()) file += ".json";
  std::filesystem::create_directories(file.parent_path());
  // The unnamed stream closes at the end of this statement, so the text is written out before the
  // path is returned.
  std::ofstream(file) << text;
  return file;
}

}  // namespace testing_support

#pragma once
// A test's own resources, searched before the shipped ones. The folder is made and put first in
// the resource search paths on first use (after the engine fixture has set them) and removed with
// this object.
#include <filesystem>
#include <string>

namespace testing_support {

class ScratchAssets {
 public:
  ScratchAssets() = default;
  ~ScratchAssets();
  ScratchAssets(const ScratchAssets&) = delete;
  ScratchAssets& operator=(const ScratchAssets&) = delete;

  // Writes a file below the folder, making its folders; a path without an extension is a JSON
  // resource, as resources are named ("View/Plain" -> View/Plain.json). Returns the file.
  std::filesystem::path Write(const std::string& path, const std::string& text);
  const std::filesystem::path& dir();
  std::filesystem::path operator/(const std::filesystem::path& relative) { return dir() / relative; }

 private:
  std::filesystem::path dir_;
};

}  // namespace testing_support

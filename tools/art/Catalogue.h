#pragma once
// The sprite catalogue: one line per sprite in catalogue.txt naming its group, name, pixel size,
// pivot, optional 9-slice border, the drawer that paints it and the drawer's arguments.

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct SpriteEntry {
  std::string group;
  std::string name;
  int width = 0;
  int height = 0;
  double pivotX = 0.5;
  double pivotY = 0.5;
  std::optional<std::array<int, 4>> border;  // left, bottom, right, top, in pixels
  std::string drawer;
  std::vector<std::string> args;
  int line = 0;

  // "Sprites/<group>/<name>", the resource path the game loads it by.
  std::string ResourcePath() const { return "Sprites/" + group + "/" + name; }
  const std::string& Arg(size_t index, const std::string& fallback) const {
    return index < args.size() ? args[index] : fallback;
  }
};

// A malformed catalogue line; what() reads "file:line:column: problem".
class CatalogueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Catalogue {
 public:
  static Catalogue Load(const std::string& path);
  static Catalogue Parse(const std::string& text, const std::string& sourceName);

  const std::vector<SpriteEntry>& Entries() const { return entries_; }
  const std::string& SourceName() const { return sourceName_; }

 private:
  std::vector<SpriteEntry> entries_;
  std::string sourceName_;
};

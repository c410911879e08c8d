#include "ArtWriter.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

nlohmann::json ManifestEntry(const SpriteEntry& e) {
  nlohmann::json j;
  j["file"] = e.ResourcePath() + ".png";
  j["width"] = e.width;
  j["height"] = e.height;
  // Pivot as a fraction of the size, measured from the bottom-left corner.
  j["pivot"] = nlohmann::json::array({e.pivotX, e.pivotY});
  j["pixelsPerUnit"] = kPixelsPerUnit;
  if (e.border) {
    const auto& b = *e.border;
    // Left, bottom, right, top, in pixels.
    j["border"] = nlohmann::json::array({b[0], b[1], b[2], b[3]});
  }
  return j;
}

}  // namespace

void ArtWriter::Write(const std::vector<RenderedSprite>& sprites) const {
  const fs::path root = fs::path(outDir_) / "Sprites";
  fs::remove_all(root);
  fs::create_directories(root);
  nlohmann::json manifest;
  manifest["pixelsPerUnit"] = kPixelsPerUnit;
  manifest["sprites"] = nlohmann::json::object();
  for (const auto& sprite : sprites) {
    const fs::path file = fs::path(outDir_) / (sprite.entry->ResourcePath() + ".png");
    fs::create_directories(file.parent_path());
    if (cairo_surface_write_to_png(sprite.surface, file.string().c_str()) != CAIRO_STATUS_SUCCESS) {
      throw std::runtime_error("cannot write " + file.string());
    }
    manifest["sprites"][sprite.entry->ResourcePath()] = ManifestEntry(*sprite.entry);
  }
  // Written last and renamed into place: a run that failed half-way leaves no manifest behind, so
  // the build runs the generator again.
  const fs::path manifestPath = root / "manifest.json";
  const fs::path temporary = root / "manifest.json.tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << manifest.dump(2) << '\n';
    if (!out.flush()) throw std::runtime_error("cannot write " + temporary.string());
  }
  fs::rename(temporary, manifestPath);
}

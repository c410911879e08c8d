#pragma once
// Writes the rendered sprites as PNG files under <out>/Sprites/<group>/<name>.png and the manifest
// <out>/Sprites/manifest.json that the game's sprite loader reads.

#include <cairo.h>

#include <string>
#include <vector>

#include "Catalogue.h"

inline constexpr int kPixelsPerUnit = 100;

struct RenderedSprite {
  const SpriteEntry* entry;
  cairo_surface_t* surface;
};

class ArtWriter {
 public:
  explicit ArtWriter(std::string outDir) : outDir_(std::move(outDir)) {}
  // Replaces the whole Sprites folder: a sprite dropped from the catalogue leaves no stale file.
  // Throws std::runtime_error naming the file that could not be written.
  void Write(const std::vector<RenderedSprite>& sprites) const;

 private:
  std::string outDir_;
};

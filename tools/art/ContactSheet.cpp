/*
 * Lays rendered sprites out on one tall image and saves it as a PNG. Consecutive sprites of the
 * same group are first gathered into runs; the runs are then walked twice, once to add up the
 * height the image needs and once to paint. Both walks must add the same amounts per run, or the
 * last cells fall outside the image or a blank strip is left below them.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <stdexcept>

#include "Painter.h"

namespace {

constexpr int kColumns = 10;
constexpr int kCell = 200;
constexpr int kLabel = 40;
constexpr int kHeading = 56;
constexpr int kMargin = 16;

// Rows of cells per group, in catalogue order.
struct GroupRun {
  std::string name;
  // Borrowed pointers into the caller's vector, which must stay unchanged while the runs are in
  // use.
  std::vector<const RenderedSprite*> sprites;
};

std::vector<GroupRun> Groups(const std::vector<RenderedSprite>& sprites) {
  std::vector<GroupRun> groups;
  for (const auto& sprite : sprites) {
    // Only the latest run is compared, so a group that comes back after another one gets a second
    // heading.
    if (groups.empty() || groups.back().name != sprite.entry->group) groups.push_back({sprite.entry->group, {}});
    groups.back().sprites.push_back(&sprite);
  }
  return groups;
}

void Checkerboard(Painter& p, double x, double y, double size) {
  p.RoundedRect(x, y, size, size, 8);
  p.Fill(Rgba::Hex(0xd9d9e3));
  cairo_save(p.Cr());
  // The box is clipped because its 188 pixels hold 11.75 squares of 16, and the twelfth would
  // stick out.
  p.RoundedRect(x, y, size, size, 8);
  cairo_clip(p.Cr());
  const double square = 16;
  for (int row = 0; row * square < size; ++row) {
    for (int col = 0; col * square < size; ++col) {
      if ((row + col) % 2 != 0) continue;
      cairo_rectangle(p.Cr(), x + col * square, y + row * square, square, square);
    }
  }
  p.Fill(Rgba::Hex(0xb9b9c9));
  cairo_restore(p.Cr());
}

}  // namespace

void WriteContactSheet(const std::vector<RenderedSprite>& sprites, const std::string& path) {
  const std::vector<GroupRun> groups = Groups(sprites);
  int height = kMargin;
  for (const auto& group : groups) {
    // Rounds up: 11 sprites give (11 + 9) / 10 = 2 rows.
    const int rows = (static_cast<int>(group.sprites.size()) + kColumns - 1) / kColumns;
    height += kHeading + rows * (kCell + kLabel) + kMargin;
  }
  const int width = kMargin * 2 + kColumns * kCell;
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(sheet);
  Painter p(cr, width, height);
  cairo_rectangle(cr, 0, 0, width, height);
  p.Fill(Rgba::Hex(0x2b2540));

  double y = kMargin;
  for (const auto& group : groups) {
    p.RoundedRect(kMargin, y + 6, width - 2 * kMargin, kHeading - 12, 10);
    p.Fill(Rgba::Hex(0x463a6b));
    p.Text(group.name + "  (" + std::to_string(group.sprites.size()) + ")", width / 2.0, y + kHeading / 2.0, 28,
           colours::White, colours::Black, 0);
    y += kHeading;
    for (size_t i = 0; i < group.sprites.size(); ++i) {
      const RenderedSprite& sprite = *group.sprites[i];
      const double cx = kMargin + (i % kColumns) * kCell;
      const double cy = y + (i / kColumns) * (kCell + kLabel);
      const double box = kCell - 12;
      Checkerboard(p, cx + 6, cy + 6, box);
      const double w = sprite.entry->width, h = sprite.entry->height;
      // Shrinks to fit the 180 pixels left inside the box but does not enlarge: 360x90 gives
      // min(1, 0.5, 2) = 0.5, and 64x64 stays at 1.
      const double scale = std::min(1.0, std::min((box - 8) / w, (box - 8) / h));
      cairo_save(cr);
      cairo_translate(cr, cx + 6 + (box - w * scale) / 2, cy + 6 + (box - h * scale) / 2);
      cairo_scale(cr, scale, scale);
      cairo_set_source_surface(cr, sprite.surface, 0, 0);
      cairo_paint(cr);
      cairo_restore(cr);
      p.Text(sprite.entry->name, cx + kCell / 2.0, cy + kCell + 8, 17, colours::White, colours::Black, 0, kCell - 8);
      p.Text(std::to_string(sprite.entry->width) + "x" + std::to_string(sprite.entry->height) +
                 (sprite.entry->border ? " 9-slice" : ""),
             cx + kCell / 2.0, cy + kCell + 28, 13, Rgba::Hex(0xb9b0d9), colours::Black, 0);
    }
    const int rows = (static_cast<int>(group.sprites.size()) + kColumns - 1) / kColumns;
    y += rows * (kCell + kLabel) + kMargin;
  }
  cairo_destroy(cr);
  // The status is kept so that the surface is released before the throw.
  const cairo_status_t status = cairo_surface_write_to_png(sheet, path.c_str());
  cairo_surface_destroy(sheet);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path);
}

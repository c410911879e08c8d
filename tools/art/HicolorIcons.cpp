/*
 * Loads one square PNG through cairo and writes a resampled copy for each listed size into that
 * size's own folder, stopping at the first failure, so sizes already written stay on disk.
 */
#include "HicolorIcons.h"

#include <cairo.h>

#include <filesystem>
#include <stdexcept>

namespace {

// The sizes desktops look for in the hicolor theme.
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

cairo_surface_t* Scaled(cairo_surface_t* source, int size) {
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(target);
  // One factor serves both axes because the caller has already rejected sources that are not
  // square: 512 pixels down to 48 gives 0.09375.
  const double factor = static_cast<double>(size) / cairo_image_surface_get_width(source);
  cairo_scale(cr, factor, factor);
  cairo_set_source_surface(cr, source, 0, 0);
  // The filter belongs to the pattern that cairo_set_source_surface has just installed, so it has
  // to be set after that call and before the paint.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
  cairo_paint(cr);
  cairo_destroy(cr);
  return target;
}

}  // namespace

void WriteHicolorIcons(const std::string& source, const std::string& themeFolder, const std::string& name) {
  cairo_surface_t* icon = cairo_image_surface_create_from_png(source.c_str());
  // On failure cairo returns a surface in an error state, not null, so the status is tested before
  // the size.
  if (cairo_surface_status(icon) != CAIRO_STATUS_SUCCESS ||
      cairo_image_surface_get_width(icon) != cairo_image_surface_get_height(icon)) {
    cairo_surface_destroy(icon);
    throw std::runtime_error(source + ": not a square PNG icon");
  }
  for (int size : kSizes) {
    const std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path folder = std::filesystem::path(themeFolder) / sizeName / "apps";
    std::filesystem::create_directories(folder);
    const std::string file = (folder / (name + ".png")).string();
    cairo_surface_t* scaled = Scaled(icon, size);
    const cairo_status_t status = cairo_surface_write_to_png(scaled, file.c_str());
    cairo_surface_destroy(scaled);
    if (status != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(icon);
      throw std::runtime_error(file + ": cannot be written (" + cairo_status_to_string(status) + ")");
    }
  }
  cairo_surface_destroy(icon);
}

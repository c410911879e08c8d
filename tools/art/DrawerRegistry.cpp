/*
 * Maps the drawer name of a catalogue entry to a paint function and runs it on a fresh surface.
 * Standard fills the map through the area functions, and Render only reads it.
 */
#include "DrawerRegistry.h"

DrawerRegistry DrawerRegistry::Standard() {
  DrawerRegistry registry;
  RegisterUiArt(registry);
  RegisterBoardArt(registry);
  RegisterWheelArt(registry);
  RegisterWindowArt(registry);
  RegisterBonusArt(registry);
  RegisterFruitArt(registry);
  RegisterViewArt(registry);
  RegisterEffectArt(registry);
  RegisterPictureArt(registry);
  return registry;
}

// A name added twice keeps the later drawer.
void DrawerRegistry::Add(const std::string& name, Drawer drawer) { drawers_[name] = std::move(drawer); }

cairo_surface_t* DrawerRegistry::Render(const SpriteEntry& entry, const std::string& catalogueName) const {
  const auto found = drawers_.find(entry.drawer);
  const std::string where = catalogueName + ":" + std::to_string(entry.line) + ": " + entry.ResourcePath() + ": ";
  if (found == drawers_.end()) throw CatalogueError(where + "unknown drawer '" + entry.drawer + "'");
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, entry.width, entry.height);
  cairo_t* cr = cairo_create(surface);
  Painter painter(cr, entry.width, entry.height);
  try {
    found->second(painter, entry);
  } catch (const DrawerArgumentError& error) {
    // The caller gets no surface on this path, so both cairo objects are released before the error
    // is rethrown with its catalogue position.
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    throw CatalogueError(where + error.what());
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return surface;
}

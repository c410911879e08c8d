#pragma once
// Drawers by name: the catalogue's drawer column picks one, and the drawer paints the sprite into
// a transparent surface of the entry's size.

#include <cairo.h>

#include <functional>
#include <map>
#include <string>

#include "Catalogue.h"
#include "Painter.h"

using Drawer = std::function<void(Painter&, const SpriteEntry&)>;

class DrawerRegistry {
 public:
  // Every drawer of the game's art.
  static DrawerRegistry Standard();

  void Add(const std::string& name, Drawer drawer);
  bool Has(const std::string& name) const { return drawers_.count(name) != 0; }
  // A new ARGB surface with the entry drawn; the caller destroys it. Throws CatalogueError for an
  // unknown drawer or argument, naming the catalogue line.
  cairo_surface_t* Render(const SpriteEntry& entry, const std::string& catalogueName) const;

 private:
  std::map<std::string, Drawer> drawers_;
};

// Raised by a drawer for an argument it does not know; Render adds the catalogue line.
class DrawerArgumentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The drawers of each area, registered by DrawerRegistry::Standard.
void RegisterUiArt(DrawerRegistry& registry);
void RegisterBoardArt(DrawerRegistry& registry);
void RegisterWheelArt(DrawerRegistry& registry);
void RegisterWindowArt(DrawerRegistry& registry);
void RegisterBonusArt(DrawerRegistry& registry);
void RegisterFruitArt(DrawerRegistry& registry);
void RegisterViewArt(DrawerRegistry& registry);
void RegisterEffectArt(DrawerRegistry& registry);
void RegisterPictureArt(DrawerRegistry& registry);

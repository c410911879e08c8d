// pegdrop-art: draws every sprite of the catalogue into the generated asset folder, with a
// manifest, and optionally a contact sheet of the whole set for review.

#include <CLI/CLI.hpp>
#include <cairo.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "ArtWriter.h"
#include "Catalogue.h"
#include "ContactSheet.h"
#include "DrawerRegistry.h"
#include "FontCheck.h"
#include "HicolorIcons.h"
#include "platform/engine/CommandLine.h"

// Exit codes: 0 on success, 1 when the font check, drawing or writing fails, 2 when no job was
// requested.
int main(int argc, char** argv) {
  CLI::App app{"Draws pegdrop's sprites and their manifest", "pegdrop-art"};
  app.set_version_flag("--version", std::string("pegdrop-art ") + PEGDROP_VERSION);
  std::string outDir;
  std::string cataloguePath = PEGDROP_ART_CATALOGUE;
  std::string contactSheet;
  std::vector<std::string> groups;
  bool list = false;
  std::vector<std::string> hicolor;
  app.add_option("--out", outDir, "generated asset folder; sprites go to <DIR>/Sprites");
  app.add_option("--catalogue", cataloguePath, "sprite list")->check(CLI::ExistingFile);
  app.add_option("--contact-sheet", contactSheet, "also write one PNG showing every sprite with its name");
  app.add_option("--group", groups, "limit the contact sheet and the list to these groups (repeatable)");
  app.add_flag("--list", list, "print the resource path of every sprite");
  app.add_option("--hicolor-icons", hicolor, "ICON THEME NAME: write the icon theme's sizes of a drawn icon, and stop")
      ->expected(3);
  if (auto stop = platform::ParseCommandLine(app, argc, argv)) return *stop;
  // Runs ahead of the font check and the catalogue because it only rescales a PNG that already
  // exists; other jobs on the same command line are skipped.
  if (!hicolor.empty()) {
    try {
      WriteHicolorIcons(hicolor[0], hicolor[1], hicolor[2]);
      return 0;
    } catch (const std::exception& error) {
      std::cerr << "pegdrop-art: " << error.what() << '\n';
      return 1;
    }
  }
  // --group and --catalogue only modify a job, so giving them alone also ends here.
  if (outDir.empty() && contactSheet.empty() && !list) {
    std::cerr << "pegdrop-art: nothing to do; give --out, --contact-sheet, --list or --hicolor-icons\n";
    return 2;
  }

  // --list by itself draws no text, so it works without the font.
  if (!contactSheet.empty() || !outDir.empty()) {
    const std::string family = MatchedBoldFamily();
    if (family != kArtFontFamily) {
      std::cerr << "pegdrop-art: the font \"" << kArtFontFamily << "\" Bold is not installed (fontconfig offers \""
                << family << "\"); install fonts-dejavu-core\n";
      return 1;
    }
  }

  // Declared outside the try so that the surfaces rendered before an exception still reach the
  // destroy loop at the end.
  std::vector<RenderedSprite> sprites;
  int status = 0;
  try {
    const Catalogue catalogue = Catalogue::Load(cataloguePath);
    const DrawerRegistry registry = DrawerRegistry::Standard();
    // With no --group every entry is chosen; a group name that matches nothing selects nothing and
    // raises no error here.
    auto chosen = [&](const SpriteEntry& entry) {
      return groups.empty() || std::find(groups.begin(), groups.end(), entry.group) != groups.end();
    };
    for (const SpriteEntry& entry : catalogue.Entries()) {
      if (list && chosen(entry)) std::cout << entry.ResourcePath() << '\n';
      // The asset folder always gets the whole set; --group only narrows the sheet and the list.
      if (!outDir.empty() || (!contactSheet.empty() && chosen(entry))) {
        // The sprite points into the catalogue's entries, so it may be used in full only while the
        // catalogue lives, that is, inside this try block.
        sprites.push_back({&entry, registry.Render(entry, catalogue.SourceName())});
      }
    }
    if (!outDir.empty()) ArtWriter(outDir).Write(sprites);
    if (!contactSheet.empty()) {
      // Filtered again because with --out the list holds the whole set: --out with --group ui
      // writes all sprites but shows only the ui ones. The surfaces are still released through
      // sprites, not through this list.
      std::vector<RenderedSprite> shown;
      for (const auto& sprite : sprites) {
        if (chosen(*sprite.entry)) shown.push_back(sprite);
      }
      WriteContactSheet(shown, contactSheet);
    }
  } catch (const std::exception& error) {
    std::cerr << "pegdrop-art: " << error.what() << '\n';
    status = 1;
  }
  // The catalogue is gone by now and the entry pointers dangle, so only the surfaces may be
  // touched.
  for (auto& sprite : sprites) cairo_surface_destroy(sprite.surface);
  return status;
}

#pragma once
// Flat icon glyphs drawn with paths (gear, speaker, phone, bulb, ...), each with a soft drop so it
// reads on any button colour. Names are the catalogue's icon arguments.

#include <string_view>

#include "Painter.h"

// Draws glyph `name` centred on (cx, cy) inside a square of side size. Throws DrawerArgumentError
// for a name it does not know.
void Glyph(Painter& p, std::string_view name, double cx, double cy, double size, const Rgba& colour);

#pragma once
// The collectible fruits, each drawn as its own picture, named by the fruit table's ids. Other pictures (the flying box prize,
// the cash-out fruit icon) reuse them.

#include <string>

#include "Painter.h"

// Draws fruit `name` centred on (cx, cy) filling a square of side size. Throws DrawerArgumentError
// for an unknown fruit.
void DrawFruit(Painter& p, const std::string& name, double cx, double cy, double size);

#pragma once

#include <string>

// Writes the icon theme's sizes (hicolor/NxN/apps/NAME.png) of one large square icon, scaled down
// with the best filter; throws std::runtime_error naming the file that could not be read or written.
void WriteHicolorIcons(const std::string& source, const std::string& themeFolder, const std::string& name);

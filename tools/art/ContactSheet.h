#pragma once
// One PNG that shows every sprite on a checkerboard, scaled into a cell, with its name and size,
// grouped under a heading per sprite group: the quick way to review the whole art set.

#include <string>
#include <vector>

#include "ArtWriter.h"

// Throws std::runtime_error when the file cannot be written.
void WriteContactSheet(const std::vector<RenderedSprite>& sprites, const std::string& path);

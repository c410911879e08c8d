#pragma once
// The named two-tone gradients that buttons, bars and badges are painted with; the catalogue
// refers to them by name ("green", "blue", ...).

#include <string>

#include "Rgba.h"

struct Gradient {
  Rgba top;
  Rgba bottom;
};

// Throws DrawerArgumentError for an unknown name.
Gradient NamedGradient(const std::string& name);

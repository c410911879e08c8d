#pragma once
// Every label is drawn in "DejaVu Sans" Bold. When fontconfig cannot find it, cairo would quietly
// substitute another face and the art would change from machine to machine, so the generator
// stops with a clear message instead.

#include <string>

// The family fontconfig picks for "DejaVu Sans" Bold; empty when none matches.
std::string MatchedBoldFamily();
inline constexpr const char* kArtFontFamily = "DejaVu Sans";

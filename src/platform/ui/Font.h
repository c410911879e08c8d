#pragma once
// Fonts by family name, found through fontconfig and opened with SDL_ttf at a pixel size. Glyphs
// the family lacks (Chinese or Thai in a Latin font) come from the first fallback family that has
// them.
#include <SDL_ttf.h>

#include <array>
#include <span>
#include <string>

namespace platform {

class Font {
 public:
  static constexpr const char* kDefaultFamily = "DejaVu Sans";
  // Chinese, then Thai.
  static constexpr std::array<const char*, 2> kFallbackFamilies = {"Droid Sans Fallback", "Loma"};

  // The file fontconfig chooses for a family (cached); empty when it knows no font at all.
  static const std::string& FileFor(const std::string& family);
  // The family at a pixel size and TTF style (cached for the process); null without a font file.
  static TTF_Font* Get(const std::string& family, int pixelSize, int style = TTF_STYLE_NORMAL);
  // The font that draws a character: the family's own, else the first fallback's that has it,
  // else the family's (which shows its missing-glyph box).
  static TTF_Font* ForGlyph(TTF_Font* primary, std::span<TTF_Font* const> fallbacks, char32_t codepoint);
};

}  // namespace platform

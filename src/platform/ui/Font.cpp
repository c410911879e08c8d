/*
 * Turns a family name into an open SDL_ttf font in two cached steps: fontconfig picks a file, then
 * the file is opened once per size and style. Failures are cached too, so a failed lookup is not
 * retried. Both caches are plain static maps without locking.
 */
#include "platform/ui/Font.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <tuple>

#include "platform/engine/Log.h"

namespace platform {

// Fontconfig returns its closest match, so an unknown family normally still yields some file. The
// returned reference stays valid because map entries do not move and none are erased.
const std::string& Font::FileFor(const std::string& family) {
  static std::map<std::string, std::string> files;
  if (auto it = files.find(family); it != files.end()) return it->second;
  std::string file;
  if (FcInit()) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
      FcChar8* path = nullptr;
      // The path belongs to the match pattern, so it is copied before that is destroyed.
      if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file = reinterpret_cast<const char*>(path);
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
  }
  if (file.empty()) Log::Error("no font found for the family \"{}\" (is fontconfig set up?)", family);
  return files.emplace(family, file).first->second;
}

namespace {

// The open fonts of the process, closed with the text library when the program ends.
struct OpenFonts {
  std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts;
  ~OpenFonts() {
    // Fonts must be closed before TTF_Quit.
    for (auto& [key, font] : fonts)
      if (font) TTF_CloseFont(font);
    if (TTF_WasInit()) TTF_Quit();
  }
};

}  // namespace

TTF_Font* Font::Get(const std::string& family, int pixelSize, int style) {
  static OpenFonts open;
  auto& fonts = open.fonts;
  // Sizes 24 and 25 of one family are two open fonts sharing one file lookup.
  auto key = std::make_tuple(family, pixelSize, style);
  if (auto it = fonts.find(key); it != fonts.end()) return it->second;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error("the text library cannot start: {}", TTF_GetError());
    return fonts[key] = nullptr;
  }
  const std::string& file = FileFor(family);
  TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
  if (!file.empty() && !font) Log::Error("font file {} cannot be opened: {}", file, TTF_GetError());
  if (font) {
    TTF_SetFontStyle(font, style);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  }
  return fonts[key] = font;
}

TTF_Font* Font::ForGlyph(TTF_Font* primary, std::span<TTF_Font* const> fallbacks, char32_t codepoint) {
  // Codepoints below 0x80 skip the glyph lookup and the fallbacks.
  if (codepoint < 0x80 || TTF_GlyphIsProvided32(primary, codepoint)) return primary;
  for (TTF_Font* fallback : fallbacks)
    if (fallback && TTF_GlyphIsProvided32(fallback, codepoint)) return fallback;
  return primary;
}

}  // namespace platform

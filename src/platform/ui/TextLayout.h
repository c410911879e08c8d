#pragma once
// Lays a UTF-8 text out in lines (explicit breaks, and wrapping at a width: between words, or
// between any two characters of a word too long or of Chinese text) and renders it white on a
// transparent surface, to be tinted when drawn. Sizes are pixels.
#include <SDL.h>
#include <SDL_ttf.h>

#include <array>

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Font.h"

namespace platform {

struct TextStyle {
  std::string family;
  int pixelSize = 14;
  int ttfStyle = 0;
  float lineSpacing = 1.0f;
};

class TextLayout {
 public:
  // maxWidth <= 0: no wrapping.
  TextLayout(std::string_view utf8, const TextStyle& style, float maxWidth);

  bool valid() const { return primary_ != nullptr; }
  int lineCount() const { return static_cast<int>(lines_.size()); }
  float lineHeight() const { return lineHeight_; }
  float width() const;  // widest line
  // Height of the first n lines (all when n < 0).
  float height(int lines = -1) const;

  // The first maxLines lines (all when < 0), each placed at alignX (0 left, 0.5 centre, 1 right)
  // of the widest line. Null when there is nothing to draw. The caller owns the surface.
  SDL_Surface* Render(float alignX, int maxLines = -1) const;

 private:
  struct Line {
    size_t begin, end;  // codepoint range
    float width;
  };
  // Calls fn(font, utf8, first, last) for each stretch of [begin, end) drawn with one font.
  template <class Fn>
  void ForEachRun(size_t begin, size_t end, Fn&& fn) const;
  // The drawn width of [begin, end): the fonts' own measure of each run, which counts kerning and
  // the emboldening of a bold style once per run rather than per glyph.
  float RunsWidth(size_t begin, size_t end) const;
  void Wrap(size_t begin, size_t end, float maxWidth);

  std::u32string text_;
  std::vector<Line> lines_;
  TTF_Font* primary_ = nullptr;
  std::array<TTF_Font*, Font::kFallbackFamilies.size()> fallbacks_{};
  float lineHeight_ = 0;
  int fontHeight_ = 0;
};

}  // namespace platform

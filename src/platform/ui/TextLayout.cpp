/*
 * Splits a text into lines of codepoint ranges and draws them with SDL_ttf. The constructor looks
 * up the fonts, decodes the bytes and hands each paragraph to Wrap, which appends to the line
 * list; the size queries and Render only read that list afterwards. Measuring and drawing share
 * ForEachRun, so a line is cut into the same font runs in both. Without a primary font there are
 * no lines and Render returns null.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Font.h"

namespace platform {
namespace {

// Malformed bytes become U+FFFD, so any input lays out.
std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    auto byte = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many continuation bytes follow: 0xE4 >> 4 is 0xE, so two. -1 marks a
    // byte that cannot start a character.
    int extra = byte < 0x80 ? 0 : (byte >> 5) == 0x6 ? 1 : (byte >> 4) == 0xE ? 2 : (byte >> 3) == 0x1E ? 3 : -1;
    // The last byte needed sits at i + extra and must exist: a three-byte lead at index 4 of 6
    // bytes would need index 6, so it is replaced. A single byte needs nothing more, hence the
    // bound raised by one.
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size() + (extra == 0)) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The mask keeps the payload bits of the lead: for two extra bytes it is 0x0F, so 0xE4 leaves
    // 4.
    char32_t c = extra == 0 ? byte : byte & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      auto next = static_cast<unsigned char>(s[i + k]);
      if ((next & 0xC0) != 0x80) ok = false;
      c = (c << 6) | (next & 0x3F);
    }
    if (!ok || c > 0x10FFFF) {
      out.push_back(0xFFFD);
      // Only the lead is skipped, so a valid character right after a broken sequence is still
      // decoded.
      ++i;
      continue;
    }
    out.push_back(c);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// 0x3000 is the full-width space of Chinese and Japanese text. The no-break space 0xA0 is left
// out, so it offers no break of its own.
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }
// Chinese, Japanese and Korean text breaks between any two characters.
bool IsIdeographic(char32_t c) { return c >= 0x2E80 && c <= 0xFFEF; }
// Marks drawn on the letter before them (accents, Thai vowels and tone marks): no line starts
// with one.
bool IsCombining(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E);
}

}  // namespace

TextLayout::TextLayout(std::string_view utf8, const TextStyle& style, float maxWidth) {
  int size = std::max(1, style.pixelSize);
  std::string family = style.family.empty() ? Font::kDefaultFamily : style.family;
  primary_ = Font::Get(family, size, style.ttfStyle);
  if (!primary_) return;
  for (size_t i = 0; i < fallbacks_.size(); ++i) fallbacks_[i] = Font::Get(Font::kFallbackFamilies[i], size, style.ttfStyle);
  fontHeight_ = TTF_FontHeight(primary_);
  lineHeight_ = static_cast<float>(TTF_FontLineSkip(primary_)) * style.lineSpacing;
  text_ = DecodeUtf8(utf8);
  size_t begin = 0;
  // Runs one past the last character so that the end of the text closes the last paragraph too. An
  // empty text thus gives one empty line.
  for (size_t i = 0; i <= text_.size(); ++i) {
    if (i < text_.size() && text_[i] != '\n') continue;
    // Drops the carriage return of a CR LF pair, which would otherwise be measured and drawn.
    size_t end = i > begin && text_[i - 1] == '\r' ? i - 1 : i;
    Wrap(begin, end, maxWidth);
    begin = i + 1;
  }
}

template <class Fn>
void TextLayout::ForEachRun(size_t begin, size_t end, Fn&& fn) const {
  std::string run;
  for (size_t i = begin; i < end;) {
    TTF_Font* font = Font::ForGlyph(primary_, fallbacks_, text_[i]);
    run.clear();
    size_t j = i;
    for (; j < end && Font::ForGlyph(primary_, fallbacks_, text_[j]) == font; ++j) AppendUtf8(run, text_[j]);
    fn(font, run, i, j);
    i = j;
  }
}

float TextLayout::RunsWidth(size_t begin, size_t end) const {
  float width = 0;
  ForEachRun(begin, end, [&](TTF_Font* font, const std::string& run, size_t, size_t) {
    int w = 0;
    if (TTF_SizeUTF8(font, run.c_str(), &w, nullptr) == 0) width += static_cast<float>(w);
  });
  return width;
}

// Appends at least one line, even for an empty range, so blank lines keep their height.
void TextLayout::Wrap(size_t begin, size_t end, float maxWidth) {
  auto trimmed = [&](size_t from, size_t to) {
    while (to > from && IsSpace(text_[to - 1])) --to;
    return to;
  };
  size_t lineStart = begin;
  while (true) {
    // The line grows by whole words and ends at the last one that fits, measured as it is drawn.
    size_t fitted = lineStart;  // the line may end here
    size_t i = lineStart + 1;
    for (; i <= end; ++i) {
      // A break at i makes text_[i] the first character of the next line; at the end of the range
      // it is not read.
      bool canBreak = i == end || IsSpace(text_[i]) || IsIdeographic(text_[i]) || IsIdeographic(text_[i - 1]);
      if (!canBreak || IsCombining(i < end ? text_[i] : 0)) continue;
      size_t lineEnd = trimmed(lineStart, i);
      // Nothing but spaces so far: no break here, so an indent stays with its first word.
      if (lineEnd == lineStart) continue;
      // Leaves i at the first break that is too wide, which also bounds the cut below. Without a
      // maximum width this is never taken and the range becomes one line.
      if (maxWidth > 0 && RunsWidth(lineStart, lineEnd) > maxWidth) break;
      fitted = i;
    }
    if (i > end) {
      // Trailing spaces take no room.
      size_t last = trimmed(lineStart, end);
      lines_.push_back({lineStart, last, RunsWidth(lineStart, last)});
      return;
    }
    if (fitted == lineStart) {
      // A word wider than the line is cut between characters, keeping at least one on the line
      // and never a mark apart from the letter it sits on.
      fitted = lineStart + 1;
      // Ten characters of 12 pixels in a width of 50: four take 48 and fit, five take 60, so the
      // cut falls after the fourth.
      for (size_t k = lineStart + 2; k < i; ++k)
        if (!IsCombining(text_[k]) && RunsWidth(lineStart, k) <= maxWidth) fitted = k;
      while (fitted < end && IsCombining(text_[fitted])) ++fitted;
    }
    // Here fitted lies past lineStart, so each pass uses up at least one character and the loop
    // ends.
    size_t last = trimmed(lineStart, fitted);
    lines_.push_back({lineStart, last, RunsWidth(lineStart, last)});
    // The next line starts after the spaces at the break.
    lineStart = fitted;
    while (lineStart < end && IsSpace(text_[lineStart])) ++lineStart;
    // Only spaces were left after the break, and they make no line of their own.
    if (lineStart >= end) return;
  }
}

float TextLayout::width() const {
  float w = 0;
  for (auto& line : lines_) w = std::max(w, line.width);
  return w;
}

float TextLayout::height(int lines) const {
  int n = lines < 0 ? lineCount() : std::min(lines, lineCount());
  // Line spacing counts between lines only; the last adds the font's own height. Three lines with
  // a line height of 20 and a font height of 18 take 2 * 20 + 18 = 58.
  return n <= 0 ? 0.0f : lineHeight_ * static_cast<float>(n - 1) + static_cast<float>(fontHeight_);
}

SDL_Surface* TextLayout::Render(float alignX, int maxLines) const {
  int n = maxLines < 0 ? lineCount() : std::min(maxLines, lineCount());
  // The widest of all lines, including those maxLines cuts off, so truncating does not change the
  // width.
  int w = static_cast<int>(std::ceil(width()));
  int h = static_cast<int>(std::ceil(height(n)));
  if (!valid() || n <= 0 || w <= 0 || h <= 0) return nullptr;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!target) return nullptr;
  // Transparent white: blending white glyphs onto it keeps the colour white and the alpha exact.
  SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, 255, 255, 255, 0));
  const SDL_Color white{255, 255, 255, 255};
  int ascent = TTF_FontAscent(primary_);
  for (int li = 0; li < n; ++li) {
    const Line& line = lines_[static_cast<size_t>(li)];
    float x = std::round((static_cast<float>(w) - line.width) * alignX);
    int y = static_cast<int>(std::round(lineHeight_ * static_cast<float>(li)));
    ForEachRun(line.begin, line.end, [&](TTF_Font* font, const std::string& run, size_t, size_t) {
      int runWidth = 0;
      TTF_SizeUTF8(font, run.c_str(), &runWidth, nullptr);
      if (SDL_Surface* piece = TTF_RenderUTF8_Blended(font, run.c_str(), white)) {
        SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_BLEND);
        // Puts the runs of a line on one baseline: a fallback font with ascent 15 beside a primary
        // one with 20 starts 5 pixels lower.
        SDL_Rect at{static_cast<int>(x), y + ascent - TTF_FontAscent(font), piece->w, piece->h};
        SDL_BlitSurface(piece, nullptr, target, &at);
        SDL_FreeSurface(piece);
      }
      // Advances by the measured width, not the piece's, to agree with what Wrap measured, and
      // does so even if the run could not be rendered.
      x += static_cast<float>(runWidth);
    });
  }
  return target;
}

}  // namespace platform

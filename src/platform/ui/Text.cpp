/*
 * Draws a text as one textured quad. Each draw enters at Populate, which gathers the inputs other
 * than strings into a Look, compares it and the two strings with those the texture was built from,
 * and calls Rebuild when something differs. Rebuild picks the font size, lays the text out in
 * pixels and converts the result back to rect units. The preferred sizes bypass this cache and lay
 * the text out anew at each call.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Font.h"
#include "platform/ui/TextLayout.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Texture.h"

namespace platform {
PEGDROP_REGISTER_COMPONENT(Text);

namespace {
int TtfStyle(FontStyle style) {
  switch (style) {
    case FontStyle::Bold: return TTF_STYLE_BOLD;
    case FontStyle::Italic: return TTF_STYLE_ITALIC;
    case FontStyle::BoldAndItalic: return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
    default: return TTF_STYLE_NORMAL;
  }
}
// The enum runs row by row with three columns, so the remainder gives the column and the quotient
// the row; y is 1 at the top. MiddleRight is 5: 5 % 3 = 2 gives x = 1, and 5 / 3 = 1 gives y =
// 0.5.
glm::vec2 AnchorFraction(TextAnchor anchor) {
  int i = static_cast<int>(anchor);
  return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}
int PixelSize(int fontSize, float scale) { return std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * scale))); }
}  // namespace

Text::Text() { raycastTarget = false; }
Text::~Text() = default;

Text::Look Text::CurrentLook(float scale) const {
  Rect r = gameObject().rectTransform() ? rectTransform().rect() : Rect{};
  // Scale in steps of 1/64: a text being scaled by an animation is not rendered anew every frame.
  float quantized = std::max(1.0f / 64.0f, std::round(scale * 64.0f) / 64.0f);
  // Filled by position: the order must follow the members of Look, where four neighbouring ints
  // could be swapped without a compile error.
  return Look{fontSize, TtfStyle(fontStyle), resizeTextMinSize, resizeTextMaxSize, lineSpacing, quantized,
              r.width, r.height, alignment, horizontalOverflow, verticalOverflow, resizeTextForBestFit};
}

int Text::BestFitSize(const Look& look) const {
  int lo = std::max(1, std::min(look.minSize, look.maxSize)), hi = std::max(lo, look.maxSize);
  float boxW = look.width * look.scale, boxH = look.height * look.scale;
  auto fits = [&](int size) {
    TextStyle style{font, PixelSize(size, look.scale), look.style, look.lineSpacing};
    TextLayout layout(text, style, look.horizontal == HorizontalWrapMode::Wrap ? boxW : 0.0f);
    return layout.width() <= boxW + 0.5f && layout.height() <= boxH + 0.5f;
  };
  if (!fits(lo)) return lo;
  while (lo < hi) {
    // Rounded up so the search ends: with lo 10 and hi 11, mid is 11, and either lo or hi moves.
    // Rounded down, mid would stay 10 and the loop could repeat forever.
    int mid = (lo + hi + 1) / 2;
    if (fits(mid)) lo = mid;
    else hi = mid - 1;
  }
  return lo;
}

void Text::Rebuild(const Look& look) {
  look_ = look;
  builtText_ = text;
  builtFont_ = font;
  built_ = true;
  // Dropped before the early returns, so an empty text or a failed render shows nothing rather
  // than the old picture. As built_ is already set, neither is tried again until an input changes.
  texture_.reset();
  drawnFontSize_ = look.bestFit ? BestFitSize(look) : look.fontSize;
  drawnLines_ = 0;
  if (text.empty()) return;
  float boxW = look.width * look.scale, boxH = look.height * look.scale;
  TextStyle style{font, PixelSize(drawnFontSize_, look.scale), look.style, look.lineSpacing};
  TextLayout layout(text, style, look.horizontal == HorizontalWrapMode::Wrap ? boxW : 0.0f);
  int lines = -1;
  if (look.vertical == VerticalWrapMode::Truncate && layout.lineHeight() > 0) {
    // Lines that do not fit are dropped; the first always shows.
    lines = 1;
    while (lines < layout.lineCount() && layout.height(lines + 1) <= boxH + 0.5f) ++lines;
  }
  drawnLines_ = lines < 0 ? layout.lineCount() : lines;
  glm::vec2 align = AnchorFraction(look.alignment);
  SDL_Surface* surface = layout.Render(align.x, lines);
  if (!surface) return;
  // Pixels back to rect units: at scale 2, a surface of 200 by 40 covers 100 by 20 units.
  glm::vec2 size = glm::vec2(surface->w, surface->h) / look.scale;
  texture_ = Texture::FromSurface(surface, "text");
  Rect r = rectTransform().rect();
  block_ = Rect{r.x + (r.width - size.x) * align.x, r.y + (r.height - size.y) * align.y, size.x, size.y};
}

void Text::Populate(GraphicDrawer& drawer, glm::vec4 drawColor) {
  float scale = drawer.pixelScale();
  if (scale <= 0.0f) return;
  Look look = CurrentLook(scale);
  if (!built_ || !(look == look_) || text != builtText_ || font != builtFont_) Rebuild(look);
  if (!texture_) return;
  drawer.Quad(texture_.get(), block_.min(), block_.max(), {0.0f, 1.0f}, {1.0f, 0.0f}, drawColor);
}

// Laid out at scale 1, where a pixel equals a rect unit, and without best fit.
float Text::preferredWidth() const {
  TextLayout layout(text, TextStyle{font, std::max(1, fontSize), TtfStyle(fontStyle), lineSpacing}, 0.0f);
  return layout.width();
}

float Text::preferredHeight() const {
  float wrap = horizontalOverflow == HorizontalWrapMode::Wrap && gameObject().rectTransform() ? rectTransform().rect().width : 0.0f;
  TextLayout layout(text, TextStyle{font, std::max(1, fontSize), TtfStyle(fontStyle), lineSpacing}, wrap);
  return layout.height();
}

void Text::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v.Field("text", text);
  v.Field("font", font);
  v.Field("fontSize", fontSize);
  v.Field("fontStyle", fontStyle);
  v.Field("lineSpacing", lineSpacing);
  v.Field("alignment", alignment);
  v.Field("horizontalOverflow", horizontalOverflow);
  v.Field("verticalOverflow", verticalOverflow);
  v.Field("resizeTextForBestFit", resizeTextForBestFit);
  v.Field("resizeTextMinSize", resizeTextMinSize);
  v.Field("resizeTextMaxSize", resizeTextMaxSize);
}

}  // namespace platform

#include <gtest/gtest.h>

#include "platform/render/Renderer.h"
#include "platform/ui/Font.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "UiTestScene.h"

namespace ui_test {
namespace {

class TextTest : public UiTestScene {};

// Pixels of a surface with some coverage.
int InkedPixels(SDL_Surface* s) {
  int inked = 0;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x], s->format, &r, &g, &b, &a);
      if (a > 128) ++inked;
    }
  return inked;
}

TEST_F(TextTest, ChineseAndThaiComeFromTheFallbackFontsAndRender) {
  TTF_Font* latin = Font::Get(Font::kDefaultFamily, 32);
  TTF_Font* cjk = Font::Get(Font::kFallbackFamilies[0], 32);
  TTF_Font* thai = Font::Get(Font::kFallbackFamilies[1], 32);
  ASSERT_NE(latin, nullptr);
  ASSERT_NE(cjk, nullptr);
  ASSERT_NE(thai, nullptr);
  const std::array<TTF_Font*, 2> fallbacks{cjk, thai};
  EXPECT_EQ(Font::ForGlyph(latin, fallbacks, U'A'), latin);
  EXPECT_EQ(Font::ForGlyph(latin, fallbacks, U'音'), cjk);
  EXPECT_EQ(Font::ForGlyph(latin, fallbacks, U'ก'), thai);
  ASSERT_TRUE(TTF_GlyphIsProvided32(thai, U'ก')) << "no font with Thai letters (fonts-thai-tlwg)";

  TextLayout layout("音效不存在: abc", TextStyle{"", 32, 0, 1.0f}, 0.0f);
  ASSERT_TRUE(layout.valid());
  EXPECT_EQ(layout.lineCount(), 1);
  SDL_Surface* surface = layout.Render(0.0f);
  ASSERT_NE(surface, nullptr);
  // Five ideographs at 32 px are far more ink than the Latin part alone could be.
  SDL_Surface* latinOnly = TextLayout(": abc", TextStyle{"", 32, 0, 1.0f}, 0.0f).Render(0.0f);
  ASSERT_NE(latinOnly, nullptr);
  EXPECT_GT(InkedPixels(surface), InkedPixels(latinOnly) + 5 * 100);
  SDL_FreeSurface(surface);
  SDL_FreeSurface(latinOnly);
}

TEST_F(TextTest, WrapsAtWordsOrBetweenIdeographsAndKeepsExplicitBreaks) {
  TextStyle style{"", 20, 0, 1.0f};
  float wordWidth = TextLayout("remaining", style, 0.0f).width();
  struct Case {
    const char* text;
    float maxWidth;
    int lines;
  };
  const Case cases[] = {
      {"remaining remaining remaining", wordWidth * 1.5f, 3},
      {"remaining remaining remaining", wordWidth * 2.5f, 2},
      {"remaining remaining remaining", 0.0f, 1},
      {"first\nsecond", 0.0f, 2},
      {"不包含指定名字的", 20 * 3.5f, 3},  // 8 ideographs, 3 a line
      {"", 100.0f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TextLayout layout(c.text, style, c.maxWidth);
    EXPECT_EQ(layout.lineCount(), c.lines);
    if (c.maxWidth > 0) {
      EXPECT_LE(layout.width(), c.maxWidth);
    }
  }
}

TEST_F(TextTest, AWrappedLineIsNeverWiderThanTheWidthItWasWrappedAt) {
  // Lines are broken by the same measure that reports their width: a line that the sum of glyph
  // advances let through but the font measured wider made every wrapped size "not fit".
  const char* texts[] = {
      "The wheel starts coin and dollar showers, bonus games and flying prizes.",
      "Tap the top of the board to drop a ball. Each box pays its multiplier; light up all nine boxes to spin the prize wheel!",
      "Колесо запускает дожди монет и долларов, бонусные игры и летающие призы.",
      "Vous avez gagné une pièce de puzzle ! Adresse de livraison",
      "Collect 30 pieces and we send you a new smartphone",
  };
  for (const char* text : texts)
    for (int style : {0, TTF_STYLE_BOLD})
      for (int size = 20; size <= 60; size += 4)
        for (float maxWidth : {300.0f, 457.0f, 600.0f}) {
          TextLayout layout(text, TextStyle{"", size, style, 1.0f}, maxWidth);
          ASSERT_TRUE(layout.valid());
          EXPECT_LE(layout.width(), maxWidth) << text << " at " << size << " px, style " << style << ", " << layout.lineCount() << " lines";
        }
}

TEST_F(TextTest, BestFitTakesTheLargestSizeWhoseWrappedLinesFit) {
  SetScreen(1080, 1920);
  auto renderer = Renderer::CreateOffscreen(1080, 1920);
  ASSERT_TRUE(renderer);
  GameObject* canvas = MakeCanvas();
  struct Case {
    const char* text;
    glm::vec2 box;
    int style;
  };
  // Texts of the tips and the lottery at the sizes of their boxes.
  const Case cases[] = {
      {"The wheel starts coin and dollar showers, bonus games and flying prizes.", {600, 180}, 0},
      {"Out of balls? They refill over time, even while the game is closed.", {600, 180}, 0},
      {"Колесо запускает дожди монет и долларов, бонусные игры и летающие призы.", {600, 180}, 0},
      {"Wireless earbuds", {200, 60}, TTF_STYLE_BOLD},
      {"You got a puzzle piece!", {560, 90}, TTF_STYLE_BOLD},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    GameObject* box = MakeRect(canvas, "label", {0, 0}, c.box);
    Text* text = box->AddComponent<Text>();
    text->text = c.text;
    text->fontStyle = c.style == 0 ? FontStyle::Normal : FontStyle::Bold;
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 20;  // the limits of the tips
    text->resizeTextMaxSize = 60;
    renderer->RenderFrame();
    const int chosen = text->cachedFontSize();
    auto fits = [&](int size) {
      TextLayout layout(c.text, TextStyle{"", size, c.style, 1.0f}, c.box.x);
      return layout.width() <= c.box.x + 0.5f && layout.height() <= c.box.y + 0.5f;
    };
    EXPECT_TRUE(fits(chosen)) << chosen;
    // No larger size fits: the search did not stop at a size that happened to fail.
    for (int size = chosen + 1; size <= 60; ++size) EXPECT_FALSE(fits(size)) << size << " fits, " << chosen << " chosen";
    GameObject::Destroy(box);
  }
}

// The first and last columns with ink.
std::pair<int, int> InkedColumns(SDL_Surface* s) {
  int first = s->w, last = -1;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x], s->format, &r, &g, &b, &a);
      if (a > 128) first = std::min(first, x), last = std::max(last, x);
    }
  return {first, last};
}

TEST_F(TextTest, ALineTakesTheWidthItIsDrawnWithSoCentredTextIsCentred) {
  // Bold is emboldened once per drawn run, not per glyph; summed glyph advances made long bold
  // titles sit far left of their centre.
  for (int style : {0, TTF_STYLE_BOLD}) {
    SCOPED_TRACE(style);
    TextLayout layout("Congratulations! Withdrawals", TextStyle{"", 60, style, 1.0f}, 0.0f);
    SDL_Surface* surface = layout.Render(0.5f);
    ASSERT_NE(surface, nullptr);
    auto [first, last] = InkedColumns(surface);
    EXPECT_LE(std::abs(first - (surface->w - 1 - last)), 6) << "ink from " << first << " to " << last << " of " << surface->w;
    SDL_FreeSurface(surface);
  }
}

TEST_F(TextTest, TextComponentDrawsTintedAlignedAndBestFit) {
  SetScreen(540, 960);  // half the reference: canvas scale 0.5
  auto renderer = Renderer::CreateOffscreen(540, 960);
  ASSERT_TRUE(renderer);
  GameObject* canvas = MakeCanvas();
  GameObject* box = MakeRect(canvas, "label", {0, 0}, {800, 200});
  Text* text = box->AddComponent<Text>();
  text->text = "88888";
  text->fontSize = 120;
  text->color = {0, 1, 0, 1};
  text->alignment = TextAnchor::MiddleRight;
  box->AddComponent<Outline>()->effectColor = {1, 0, 0, 1};
  renderer->RenderFrame();

  // Right-aligned: ink near the box's right edge (screen x 470), none near its left (70).
  auto inkInColumn = [&](int x) {
    int green = 0;
    for (int y = 430; y < 530; ++y)
      if (renderer->ReadPixel(x, y).g > 150) ++green;
    return green;
  };
  int rightInk = 0, leftInk = 0;
  for (int x = 420; x < 470; ++x) rightInk += inkInColumn(x);
  for (int x = 70; x < 120; ++x) leftInk += inkInColumn(x);
  EXPECT_GT(rightInk, 0);
  EXPECT_EQ(leftInk, 0);
  EXPECT_EQ(text->cachedFontSize(), 120);

  // Too long for the box: best fit picks a smaller size that fits, within the limits.
  text->text = "8888888888888888";
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 10;
  text->resizeTextMaxSize = 120;
  renderer->RenderFrame();
  EXPECT_LT(text->cachedFontSize(), 120);
  EXPECT_GE(text->cachedFontSize(), 40);
  EXPECT_GT(text->preferredWidth(), 800);  // at its own font size it would not fit
}

}  // namespace
}  // namespace ui_test

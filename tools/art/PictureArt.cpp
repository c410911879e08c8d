// Reward pictures used across views: coins, notes, gift cards, balls, dice, the 777 mark, stars,
// the wallet, the alarm clock and the fruit basket. The catalogue picks one by its first argument.

#include <cmath>
#include <functional>
#include <map>

#include "DrawerRegistry.h"
#include "FruitArt.h"
#include "Parts.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

void Wallet(Painter& p, double cx, double cy, double s) {
  // The notes stick out above the wallet, so the whole group is moved down to look centred.
  cy += s * 0.06;
  p.DollarNote(cx - s * 0.05, cy - s * 0.2, s * 0.62, s * 0.3, -10);
  p.DollarNote(cx + s * 0.08, cy - s * 0.18, s * 0.62, s * 0.3, 8);
  // Drawn after the notes so that it hides their lower parts and they seem to stand inside.
  p.GlossyBox(cx - s * 0.44, cy - s * 0.12, s * 0.86, s * 0.5, s * 0.1, Rgba::Hex(0xc07a3a), Rgba::Hex(0x6a3a10), Rgba::Hex(0x3a1a05),
              3);
  // The strap reaches 0.48s to the right while the body ends at 0.42s, so it wraps over the edge.
  // The clasp below sits at its mid height, 0.12s.
  p.RoundedRect(cx + s * 0.12, cy + s * 0.02, s * 0.36, s * 0.2, s * 0.08);
  p.FillVertical(Rgba::Hex(0xa8642a), Rgba::Hex(0x5a2a08), cy, cy + s * 0.22, true);
  p.Stroke(Rgba::Hex(0x3a1a05), 3);
  p.Circle(cx + s * 0.22, cy + s * 0.12, s * 0.05);
  p.FillVertical(Rgba::Hex(0xfff3a0), Rgba::Hex(0xd08a00), cy + s * 0.07, cy + s * 0.17);
}

void AlarmClock(Painter& p, double cx, double cy, double s) {
  // The bells go first because the body painted next has to cover their lower parts.
  for (int side = -1; side <= 1; side += 2) {
    p.Circle(cx + side * s * 0.28, cy - s * 0.32, s * 0.13);
    p.FillVertical(Rgba::Hex(0xfff08a), Rgba::Hex(0xe08a00), cy - s * 0.45, cy - s * 0.2, true);
    p.Stroke(Rgba::Hex(0x8a4300), 3);
  }
  p.Circle(cx, cy + s * 0.04, s * 0.4);
  p.FillVertical(Rgba::Hex(0xff8a8a), Rgba::Hex(0xd0102a), cy - s * 0.36, cy + s * 0.44, true);
  p.Stroke(colours::White, 4);
  p.Circle(cx, cy + s * 0.04, s * 0.31);
  p.FillRadial(cx, cy, s * 0.31, {{0, colours::White}, {1, Rgba::Hex(0xe6e0f5)}});
  cairo_new_path(p.Cr());
  // Twelve ticks 30 degrees apart, gathered in one path for a single stroke. Angle 0 points right
  // and y grows downwards, so i = 3 is the tick at the bottom. The ticks are centred on cy + s *
  // 0.04 like the body and the dial.
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    cairo_move_to(p.Cr(), cx + std::cos(a) * s * 0.25, cy + s * 0.04 + std::sin(a) * s * 0.25);
    cairo_line_to(p.Cr(), cx + std::cos(a) * s * 0.28, cy + s * 0.04 + std::sin(a) * s * 0.28);
  }
  p.Stroke(Rgba::Hex(0x5a4a7a), 3);
  cairo_new_path(p.Cr());
  cairo_move_to(p.Cr(), cx, cy + s * 0.04);
  // The long hand points straight up and the short one right and slightly down, between three and
  // four. The hub is drawn last to cover their joint.
  cairo_line_to(p.Cr(), cx, cy - s * 0.16);
  cairo_move_to(p.Cr(), cx, cy + s * 0.04);
  cairo_line_to(p.Cr(), cx + s * 0.14, cy + s * 0.1);
  p.Stroke(Rgba::Hex(0x3a2a5a), s * 0.035);
  p.Circle(cx, cy + s * 0.04, s * 0.03);
  p.Fill(Rgba::Hex(0xd0102a));
}

// Painted from back to front: fruit, then the wall that hides its lower parts, then the rim over
// the wall's top edge. The names passed to DrawFruit have to be ones it knows.
void FruitBasket(Painter& p, double cx, double cy, double s) {
  DrawFruit(p, "banana", cx - s * 0.05, cy - s * 0.2, s * 0.5);
  DrawFruit(p, "apple", cx - s * 0.22, cy - s * 0.08, s * 0.4);
  DrawFruit(p, "orange", cx + s * 0.2, cy - s * 0.1, s * 0.4);
  DrawFruit(p, "grape", cx + s * 0.02, cy - s * 0.12, s * 0.36);
  p.Polygon({{cx - s * 0.45, cy + s * 0.02}, {cx + s * 0.45, cy + s * 0.02}, {cx + s * 0.34, cy + s * 0.44}, {cx - s * 0.34, cy + s * 0.44}});
  p.FillVertical(Rgba::Hex(0xe0a060), Rgba::Hex(0x8a4a1a), cy, cy + s * 0.44, true);
  p.Stroke(Rgba::Hex(0x4a2208), 3);
  cairo_new_path(p.Cr());
  for (int i = 1; i < 4; ++i) {
    // The three slats divide the wall's height of 0.42s into quarters: at s = 100 they lie 12.5,
    // 23 and 33.5 below cy.
    cairo_move_to(p.Cr(), cx - s * 0.45 + i * s * 0.02, cy + s * 0.02 + i * s * 0.105);
    cairo_line_to(p.Cr(), cx + s * 0.45 - i * s * 0.02, cy + s * 0.02 + i * s * 0.105);
  }
  p.Stroke(Rgba::Hex(0x6a3410, 0.7), 2.5);
  p.RoundedRect(cx - s * 0.48, cy - s * 0.02, s * 0.96, s * 0.08, s * 0.04);
  p.FillVertical(Rgba::Hex(0xf0b87a), Rgba::Hex(0xa85a20), cy - s * 0.02, cy + s * 0.06, true);
  p.Stroke(Rgba::Hex(0x4a2208), 2.5);
}

void CoinBall(Painter& p, double cx, double cy, double s) {
  p.Sphere(cx, cy, s * 0.42, Rgba::Hex(0xfff08a), Rgba::Hex(0xe08a00), Rgba::Hex(0x8a4300), std::max(2.0, s * 0.03));
  p.Text(kCoinSymbol, cx, cy, s * 0.42, colours::White, Rgba::Hex(0x8a4300), s * 0.025);
}

// The ball stock: a plain glossy ball, no currency on it.
void PlainBall(Painter& p, double cx, double cy, double s) {
  // Same radius and outline rule as CoinBall, so the two can stand in for each other at equal
  // size.
  p.Sphere(cx, cy, s * 0.42, Rgba::Hex(0xd8f0ff), Rgba::Hex(0x2a78d0), Rgba::Hex(0x10306a), std::max(2.0, s * 0.03));
}

void GoldStar(Painter& p, double cx, double cy, double s) {
  // The glow has to come first, or it would wash over the star.
  p.Glow(cx, cy, s * 0.5, Rgba::Hex(0xfff3a0, 0.7));
  p.Star(cx, cy + s * 0.03, s * 0.42, s * 0.2, 5);
  p.FillRadial(cx, cy, s * 0.42, {{0, Rgba::Hex(0xfffbd0)}, {0.6, Rgba::Hex(0xffd23a)}, {1, Rgba::Hex(0xff9a00)}}, true, cx - s * 0.1, cy - s * 0.15);
  p.Stroke(colours::White, std::max(2.0, s * 0.025));
}

using Picture = std::function<void(Painter&, double, double, double)>;

// Built on the first call and kept, so iterators into it stay valid. Every picture takes the
// painter, a centre and a size. Functions of that shape are listed directly; those with other
// parameters are wrapped in a lambda that turns the size into their own measures, such as a coin
// radius of 0.44s, or 88 across at size 100.
const std::map<std::string, Picture>& Pictures() {
  static const std::map<std::string, Picture> pictures = {
      {"coin", [](Painter& p, double x, double y, double s) { p.Coin(x, y, s * 0.44, kCoinSymbol); }},
      {"coins", CoinPile},
      {"note", [](Painter& p, double x, double y, double s) { p.DollarNote(x, y, s * 0.92, s * 0.5, -8); }},
      {"notes", NoteStack},
      {"gift_card", [](Painter& p, double x, double y, double s) { GiftCard(p, x, y, s * 0.92, s * 0.6, -6); }},
      {"ball", PlainBall},
      {"coin_ball", CoinBall},
      {"balls", BallPile},
      {"die", [](Painter& p, double x, double y, double s) { Die(p, x, y, s * 0.7, -10); }},
      {"sevens", Sevens},
      {"star", GoldStar},
      {"wallet", Wallet},
      {"clock", AlarmClock},
      {"fruit_basket", FruitBasket},
  };
  return pictures;
}

void PictureSprite(Painter& p, const SpriteEntry& e) {
  // An entry without arguments gets the coin. An unknown name throws before anything is painted.
  const std::string kind = e.Arg(0, "coin");
  const auto found = Pictures().find(kind);
  if (found == Pictures().end()) throw DrawerArgumentError("unknown picture '" + kind + "'");
  const double w = p.Width(), h = p.Height();
  if (e.Arg(1, "") == "glow") p.Glow(w / 2, h / 2, std::min(w, h) / 2, Rgba::Hex(0xfff3a0, 0.75));
  // The shorter side sets the size, so a picture keeps its proportions on an oblong canvas: 200 by
  // 120 gives size 120 centred at (100, 60).
  found->second(p, w / 2, h / 2, std::min(w, h));
}

}  // namespace

// One drawer name serves all the pictures, so a new picture only needs an entry in the table.
void RegisterPictureArt(DrawerRegistry& registry) { registry.Add("picture", PictureSprite); }

// The prize wheel: the twelve-cell disc, its blinking rim lights, the pointer, the hub, a single
// cell for the layout tool, and the seven prize pictures (display types 0 to 6).

#include <cmath>

#include "DrawerRegistry.h"
#include "Icons.h"
#include "Palette.h"
#include "Parts.h"

namespace {

// Paints the prize wheel as separate sprites: disc, lights, pointer, hub, single cell and prize
// pictures. Wedge fills the cells of both the disc and the single-cell sprite, and Bulbs draws the
// rim lamps for both the disc and the lights. WheelDisc and WheelLights work out the same radii
// from the sprite width, so at equal sizes the lit bulbs land exactly on the unlit ones. Angles
// are in radians and grow clockwise, since cairo's y axis points down.
constexpr double kPi = 3.14159265358979323846;
constexpr int kCells = 12;
// Must stay even, because Bulbs lights every second lamp and an odd count would put two alike next
// to each other where the ring closes.
constexpr int kBulbs = 24;

// Picked by cell index modulo 4. Twelve cells repeat the set three times, so cell 11 is orange
// beside cell 0's purple; with 13 cells two purples would meet.
const char* const kCellColours[] = {"purple", "pink", "blue", "orange"};

// Angle of cell i's centre: cell 0 under the pointer at the top, the rest clockwise.
double CellAngle(int i) { return (-90.0 + i * 360.0 / kCells) * kPi / 180.0; }

void Wedge(Painter& p, double cx, double cy, double r, double a0, double a1, const Gradient& g) {
  cairo_new_path(p.Cr());
  cairo_move_to(p.Cr(), cx, cy);
  cairo_arc(p.Cr(), cx, cy, r, a0, a1);
  cairo_close_path(p.Cr());
  p.FillRadial(cx, cy, r, {{0, g.bottom.Shade(-0.2)}, {0.55, g.bottom}, {1, g.top}});
}

// lit selects the lamps that are on: 0 the even ones, 1 the odd ones, and a negative value none.
void Bulbs(Painter& p, double cx, double cy, double r, double bulb, int lit) {
  for (int i = 0; i < kBulbs; ++i) {
    // The extra half step of 7.5 degrees keeps a lamp from sitting at the very top. With 24 lamps
    // each cell gets two, 7.5 degrees either side of its centre.
    const double a = -kPi / 2 + i * 2 * kPi / kBulbs + kPi / kBulbs;
    const double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r;
    const bool on = lit < 0 ? false : (i % 2 == lit);
    if (on) p.Glow(x, y, bulb * 3.2, Rgba::Hex(0xfffbd0, 1.0));
    p.Sphere(x, y, bulb, on ? colours::White : Rgba::Hex(0xf0c070), on ? Rgba::Hex(0xfff08a) : Rgba::Hex(0x9a5a10),
             Rgba::Hex(0x7a4a00), 1.5);
  }
}

void WheelDisc(Painter& p, const SpriteEntry&) {
  const double c = p.Width() / 2.0, R = c - 14;
  p.Shadow([&](Painter& s) { s.Circle(c, c, R); }, 12, 0, 8, colours::Black.WithAlpha(0.5));
  p.Circle(c, c, R);
  p.FillLinear(0, 0, p.Width(), p.Height(), {{0, Rgba::Hex(0xfff3a0)}, {0.5, Rgba::Hex(0xffb300)}, {1, Rgba::Hex(0xb86400)}});
  p.Circle(c, c, R - 3);
  p.Stroke(colours::White, 5);
  // The cells take 86% of the radius, leaving the gold rim for the lamps. The brown disc below is
  // 6 pixels larger, so it shows as a dark ring between them.
  const double inner = R * 0.86;
  p.Circle(c, c, inner + 6);
  p.Fill(Rgba::Hex(0x7a3a00));
  const double half = kPi / kCells;
  for (int i = 0; i < kCells; ++i) {
    // Each cell spans 15 degrees either side of its centre, so cell 0 runs from -105 to -75
    // degrees.
    Wedge(p, c, c, inner, CellAngle(i) - half, CellAngle(i) + half, NamedGradient(kCellColours[i % 4]));
  }
  // The dividers wait until all the wedges are down, or the next wedge would cover half of each
  // line. They start at 18% of the radius so that they don't crowd together in the middle.
  cairo_new_path(p.Cr());
  for (int i = 0; i < kCells; ++i) {
    const double a = CellAngle(i) + half;
    cairo_move_to(p.Cr(), c + std::cos(a) * inner * 0.18, c + std::sin(a) * inner * 0.18);
    cairo_line_to(p.Cr(), c + std::cos(a) * inner, c + std::sin(a) * inner);
  }
  p.Stroke(colours::White, 6);
  // A soft sheen across the upper half of the disc.
  p.Ellipse(c, c - inner * 0.45, inner * 0.8, inner * 0.45);
  // The ellipse's lower edge is at c, where the fade reaches zero, so the sheen has no visible
  // border.
  p.FillVertical(colours::White.WithAlpha(0.22), colours::White.WithAlpha(0.0), c - inner, c);
  p.Circle(c, c, inner);
  p.Stroke(Rgba::Hex(0xfff3a0), 4);
  Bulbs(p, c, c, (R + inner) / 2 + 2, (R - inner) * 0.22, -1);
}

void WheelLights(Painter& p, const SpriteEntry& e) {
  // These radii and the Bulbs arguments repeat those in WheelDisc and must change with them, or
  // the lights drift off their lamps.
  const double c = p.Width() / 2.0, R = c - 14, inner = R * 0.86;
  Bulbs(p, c, c, (R + inner) / 2 + 2, (R - inner) * 0.22, e.Arg(0, "a") == "a" ? 0 : 1);
}

// A single cell, apex at the bottom centre (the wheel's centre).
void WheelCell(Painter& p, const SpriteEntry& e) {
  const double w = p.Width(), h = p.Height();
  const Gradient g = NamedGradient(e.Arg(0, "purple"));
  Wedge(p, w / 2, h, h - 4, -kPi / 2 - kPi / kCells, -kPi / 2 + kPi / kCells, g);
  // The same wedge is traced again for its outline, so the angles must match the call above. The
  // radius of h - 4 leaves room for the 2 pixels of stroke that fall outside.
  cairo_new_path(p.Cr());
  cairo_move_to(p.Cr(), w / 2, h);
  cairo_arc(p.Cr(), w / 2, h, h - 4, -kPi / 2 - kPi / kCells, -kPi / 2 + kPi / kCells);
  cairo_close_path(p.Cr());
  p.Stroke(colours::White, 4);
}

void Pointer(Painter& p, const SpriteEntry&) {
  const double w = p.Width(), h = p.Height();
  const double cx = w / 2, cy = w * 0.46, r = w * 0.38;
  // The arc sweeps 244.8 degrees over the top, from 147.6 to 392.4, and straight sides then meet
  // at the tip. Head size and position depend on the width alone, so a taller sprite only
  // lengthens the point. Shadow and body share this outline.
  auto shape = [&](Painter& s) {
    cairo_new_path(s.Cr());
    cairo_arc(s.Cr(), cx, cy, r, kPi * 0.82, kPi * 2.18);
    cairo_line_to(s.Cr(), cx, h - 8);
    cairo_close_path(s.Cr());
  };
  p.Shadow(shape, 6, 0, 5, colours::Black.WithAlpha(0.45));
  shape(p);
  p.FillLinear(0, 0, w, h, {{0, Rgba::Hex(0xfff3a0)}, {0.5, Rgba::Hex(0xffb300)}, {1, Rgba::Hex(0xc26a00)}}, true);
  p.Stroke(colours::White, 5);
  p.Circle(cx, cy, r * 0.5);
  // The last two arguments move the gradient's bright centre up and left, to the point where the
  // highlight ellipse is drawn.
  p.FillRadial(cx, cy, r * 0.5, {{0, Rgba::Hex(0xff9ab0)}, {0.6, Rgba::Hex(0xff1f4a)}, {1, Rgba::Hex(0x9a0020)}}, true, cx - r * 0.15, cy - r * 0.2);
  p.Stroke(Rgba::Hex(0x7a3a00), 3);
  p.Ellipse(cx - r * 0.15, cy - r * 0.2, r * 0.16, r * 0.1);
  p.Fill(colours::White.WithAlpha(0.85));
}

void Hub(Painter& p, const SpriteEntry&) {
  const double c = p.Width() / 2.0, r = c - 10;
  p.Shadow([&](Painter& s) { s.Circle(c, c, r); }, 8, 0, 5, colours::Black.WithAlpha(0.5));
  p.Circle(c, c, r);
  p.FillLinear(0, 0, p.Width(), p.Height(), {{0, Rgba::Hex(0xfff3a0)}, {0.5, Rgba::Hex(0xffb300)}, {1, Rgba::Hex(0xb86400)}}, true);
  p.Stroke(colours::White, 5);
  p.Circle(c, c, r * 0.72);
  p.FillRadial(c, c, r * 0.72, {{0, Rgba::Hex(0xc07aff)}, {1, Rgba::Hex(0x4a12a8)}}, true, c - r * 0.2, c - r * 0.3);
  p.Stroke(Rgba::Hex(0x7a3a00), 3);
  p.Star(c, c + r * 0.03, r * 0.56, r * 0.24, 5);
  p.FillVertical(Rgba::Hex(0xfffbd0), Rgba::Hex(0xffb300), c - r * 0.5, c + r * 0.5, true);
  p.Stroke(colours::White, 3);
  // A square of side 2 r with corner radius r is a circle, so the gloss follows the hub's edge.
  p.Gloss(c - r, c - r, 2 * r, 2 * r, r, 0.35);
}

// The seven prize pictures by display type.
void WheelPrize(Painter& p, const SpriteEntry& e) {
  const std::string kind = e.Arg(0, "coins");
  const double w = p.Width(), h = p.Height(), s = std::min(w, h), cx = w / 2, cy = h / 2;
  if (kind == "luck") {
    // No prize this time: a four-leaf clover for luck.
    Clover(p, cx, cy, s);
  } else if (kind == "coins") {
    CoinPile(p, cx, cy, s * 0.95);
  } else if (kind == "dollars") {
    NoteStack(p, cx, cy, s * 0.95);
  } else if (kind == "777") {
    Sevens(p, cx, cy, s * 0.95);
  } else if (kind == "again") {
    // Spin again for an advert: a replay arrow around a play badge.
    p.Circle(cx, cy, s * 0.42);
    p.FillVertical(Rgba::Hex(0xffd45e), Rgba::Hex(0xff7410), cy - s * 0.42, cy + s * 0.42, true);
    p.Stroke(colours::White, 4);
    Glyph(p, "refresh", cx, cy, s * 0.72, colours::White);
    Glyph(p, "play", cx + s * 0.02, cy, s * 0.26, colours::White);
  } else if (kind == "flying") {
    GiftCard(p, cx - s * 0.08, cy + s * 0.08, s * 0.7, s * 0.44, -12);
    p.Star(cx + s * 0.26, cy - s * 0.22, s * 0.2, s * 0.09, 5);
    // The limits are the star's own extent: its centre at -0.22 s, plus and minus its 0.2 s
    // radius.
    p.FillVertical(Rgba::Hex(0xfffbd0), Rgba::Hex(0xffb300), cy - s * 0.42, cy - s * 0.02, true);
    p.Stroke(colours::White, 3);
  } else if (kind == "bonus") {
    // A bonus game: a card and a golden egg.
    p.With(cx - s * 0.16, cy, -14, 1, [&] {
      p.GlossyBox(-s * 0.2, -s * 0.3, s * 0.4, s * 0.56, s * 0.06, Rgba::Hex(0xc07aff), Rgba::Hex(0x5a1fc9), colours::White, 3);
      // The card runs from -0.3 s to 0.26 s, so its middle, where the question mark goes, is at
      // -0.02 s.
      p.Text("?", 0, -s * 0.02, s * 0.3, colours::White, Rgba::Hex(0x3a0a8a), 2);
    });
    GoldenEgg(p, cx + s * 0.18, cy + s * 0.06, s * 0.42, s * 0.54, 0);
  } else {
    // An unknown kind throws, so a misspelt catalogue argument does not yield an empty picture.
    throw DrawerArgumentError("unknown wheel prize '" + kind + "'");
  }
}

}  // namespace

void RegisterWheelArt(DrawerRegistry& registry) {
  registry.Add("wheel_disc", WheelDisc);
  registry.Add("wheel_lights", WheelLights);
  registry.Add("wheel_cell", WheelCell);
  registry.Add("wheel_pointer", Pointer);
  registry.Add("wheel_hub", Hub);
  registry.Add("wheel_prize", WheelPrize);
}

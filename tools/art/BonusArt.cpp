// Bonus games: fortune cards (backs, faces, slots, advert marker), the egg smash (eggs whole,
// cracked and broken, hammer, prize slots, pedestal), and the lottery (jigsaw pieces, prize
// pictures, bubbles, the eight-slot wheel, its slots, selector and lights).

#include <cmath>
#include <utility>
#include <vector>

#include "DrawerRegistry.h"
#include "Icons.h"
#include "Palette.h"
#include "Parts.h"

namespace {

// Spelled out because M_PI is not part of standard C++.
constexpr double kPi = 3.14159265358979323846;

void CardBack(Painter& p, const SpriteEntry&) {
  const double w = p.Width(), h = p.Height(), r = w * 0.1;
  p.GlossyBox(6, 6, w - 12, h - 14, r, Rgba::Hex(0xc07aff), Rgba::Hex(0x4a12a8), colours::White, 6);
  p.RoundedRect(22, 22, w - 44, h - 50, r * 0.6);
  p.Stroke(Rgba::Hex(0xffd23a), 4);
  // Diamond pattern inside the gold frame.
  cairo_save(p.Cr());
  p.RoundedRect(24, 24, w - 48, h - 54, r * 0.6);
  // The lattice lines run past the card on both sides, so they are clipped to the frame. The
  // restore below lifts the clip again; without it the medallion would be cut by it too.
  cairo_clip(p.Cr());
  cairo_new_path(p.Cr());
  // Each start on the top edge sends one line down to the right and one down to the left, both at
  // 45 degrees. Starting at -h is early enough for the lower left corner: that line reaches x = 0
  // exactly at the bottom.
  for (double d = -h; d < w + h; d += 28) {
    cairo_move_to(p.Cr(), d, 0);
    cairo_line_to(p.Cr(), d + h, h);
    cairo_move_to(p.Cr(), d, 0);
    cairo_line_to(p.Cr(), d - h, h);
  }
  p.Stroke(colours::White.WithAlpha(0.12), 3);
  cairo_restore(p.Cr());
  p.Circle(w / 2, h / 2 - 4, w * 0.28);
  p.FillRadial(w / 2, h / 2, w * 0.28, {{0, Rgba::Hex(0xfff3a0)}, {1, Rgba::Hex(0xffa000)}}, true);
  p.Stroke(colours::White, 4);
  p.Text("?", w / 2, h / 2 - 4, w * 0.36, colours::White, Rgba::Hex(0x8a3a00), 3);
}

void CardFace(Painter& p, const SpriteEntry&) {
  const double w = p.Width(), h = p.Height(), r = w * 0.1;
  p.GlossyBox(6, 6, w - 12, h - 14, r, Rgba::Hex(0xfffdf5), Rgba::Hex(0xffe6b0), Rgba::Hex(0xffb300), 6);
  p.RoundedRect(20, 20, w - 40, h - 46, r * 0.6);
  p.Stroke(Rgba::Hex(0xffc94a, 0.8), 3);
  Sparkle(p, 34, 36, 12, Rgba::Hex(0xffd23a));
  Sparkle(p, w - 34, h - 46, 12, Rgba::Hex(0xffd23a));
}

// Where a picked card comes to rest: a dashed outline.
void CardSlot(Painter& p, const SpriteEntry&) {
  const double w = p.Width(), h = p.Height();
  p.RoundedRect(6, 6, w - 12, h - 12, w * 0.1);
  p.Fill(colours::Black.WithAlpha(0.25), true);
  const double dash[] = {18, 12};
  cairo_set_dash(p.Cr(), dash, 2, 0);
  p.Stroke(colours::White.WithAlpha(0.7), 4);
  // The dash pattern is context state and outlives the stroke, so without this reset later strokes
  // on the same context would be dashed as well.
  cairo_set_dash(p.Cr(), nullptr, 0, 0);
}

// The advert marker on paid choices: an orange badge with a camera.
void VideoBadge(Painter& p, const SpriteEntry& e) {
  const Gradient g = NamedGradient(e.Arg(0, "orange"));
  const double c = p.Width() / 2.0, r = c - 4;
  // The shape is passed as a callback with a painter of its own, so the lambda has to draw on s
  // and not on p.
  p.Shadow([&](Painter& s) { s.Circle(c, c, r); }, 4, 0, 3, colours::Black.WithAlpha(0.4));
  p.Circle(c, c, r);
  p.FillVertical(g.top, g.bottom, c - r, c + r, true);
  p.Stroke(colours::White, 4);
  Glyph(p, "video", c, c, r * 1.15, colours::White);
}

void Egg(Painter& p, const SpriteEntry& e) {
  const double w = p.Width(), h = p.Height();
  const std::string state = e.Arg(0, "whole");
  // A misspelt state throws here; without the check the comparison below would quietly draw it as
  // a whole egg.
  if (state != "whole" && state != "cracked") throw DrawerArgumentError("unknown egg state '" + state + "'");
  GoldenEgg(p, w / 2, h / 2, w * 0.8, h * 0.86, state == "cracked" ? 1 : 0);
}

// The broken egg: the two shell halves apart, light bursting from the bottom half.
void EggHalf(Painter& p, const SpriteEntry& e) {
  const double w = p.Width(), h = p.Height();
  // Any word other than "top" selects the bottom half.
  const bool top = e.Arg(0, "top") == "top";
  // Each half draws an egg taller than the image and lets the clip keep one part of it. With h =
  // 100 the top egg is 150 high around y = 79, so it runs from 4 to 154; the bottom one is 130
  // high around y = 31, from -34 to 96.
  const double ew = w * 0.8, eh = h * (top ? 1.5 : 1.3);
  const double cy = top ? eh / 2 + h * 0.04 : h - eh / 2 - h * 0.04;
  const double cut = top ? h * 0.62 : h * 0.3;
  cairo_save(p.Cr());
  cairo_new_path(p.Cr());
  const int teeth = 7;
  // The clip outline starts and ends on the side that is kept, y = 0 for the top half and y = h
  // for the bottom one, so closing it encloses that side of the cut.
  cairo_move_to(p.Cr(), 0, top ? 0 : h);
  for (int i = 0; i <= teeth; ++i) {
    const double x = w * i / teeth;
    // Even points lie below the cut and odd ones above it. With h = 100 the top half's cut at 62
    // swings between 69 and 55. Both halves use the same x steps and signs, so their teeth keep
    // the same rhythm.
    cairo_line_to(p.Cr(), x, cut + ((i % 2) ? -h * 0.07 : h * 0.07));
  }
  cairo_line_to(p.Cr(), w, top ? 0 : h);
  cairo_close_path(p.Cr());
  cairo_clip(p.Cr());
  if (!top) p.Glow(w / 2, cut, w * 0.45, Rgba::Hex(0xfff3a0, 0.9));
  GoldenEgg(p, w / 2, cy, ew, eh, 0);
  cairo_restore(p.Cr());
}

void Hammer(Painter& p, const SpriteEntry&) {
  const double w = p.Width(), h = p.Height();
  // Inside With the origin is the image centre and the axes are turned, so the hammer is described
  // upright with offsets from the centre. The handle's upper end at -0.1 h meets the lower edge of
  // the head, which is -0.4 h + 0.3 h.
  p.With(w / 2, h / 2, -35, 1, [&] {
    p.RoundedRect(-w * 0.06, -h * 0.1, w * 0.12, h * 0.56, w * 0.05);
    p.FillLinear(-w * 0.06, 0, w * 0.06, 0, {{0, Rgba::Hex(0xd08a4a)}, {0.5, Rgba::Hex(0xffc07a)}, {1, Rgba::Hex(0x8a4a1a)}}, true);
    p.Stroke(Rgba::Hex(0x4a2208), 3);
    p.GlossyBox(-w * 0.32, -h * 0.4, w * 0.64, h * 0.3, w * 0.08, Rgba::Hex(0xff8a8a), Rgba::Hex(0xc0102a), colours::White, 4);
    // The two bands come after the head because they cover its ends at -0.32 w and 0.32 w: the
    // left one spans -0.36 w to -0.26 w, the right one 0.26 w to 0.36 w.
    p.RoundedRect(-w * 0.36, -h * 0.42, w * 0.1, h * 0.34, w * 0.04);
    p.FillVertical(Rgba::Hex(0xfff3a0), Rgba::Hex(0xd08a00), -h * 0.42, -h * 0.08, true);
    p.Stroke(Rgba::Hex(0x7a4300), 2.5);
    p.RoundedRect(w * 0.26, -h * 0.42, w * 0.1, h * 0.34, w * 0.04);
    p.FillVertical(Rgba::Hex(0xfff3a0), Rgba::Hex(0xd08a00), -h * 0.42, -h * 0.08, true);
    p.Stroke(Rgba::Hex(0x7a4300), 2.5);
  });
}

// A prize slot of the egg game.
void BrandSlot(Painter& p, const SpriteEntry&) {
  const double w = p.Width(), h = p.Height();
  p.GlossyBox(6, 6, w - 12, h - 14, 24, Rgba::Hex(0x5a2fd0), Rgba::Hex(0x2a0d7a), Rgba::Hex(0xffd23a), 5);
  // The darker panel takes 58 percent of the height from y = 18 down: in a slot 200 high it ends
  // at 134, and the strip below keeps the plain box colour.
  p.RoundedRect(18, 18, w - 36, h * 0.58, 18);
  p.FillVertical(Rgba::Hex(0x1a0a40, 0.6), Rgba::Hex(0x3a1a90, 0.4), 18, 18 + h * 0.58);
}

// The cushion the eggs stand on.
void Pedestal(Painter& p, const SpriteEntry&) {
  const double w = p.Width(), h = p.Height();
  p.Shadow([&](Painter& s) { s.Ellipse(w / 2, h * 0.62, w * 0.46, h * 0.3); }, 6, 0, 4, colours::Black.WithAlpha(0.45));
  p.Ellipse(w / 2, h * 0.6, w * 0.46, h * 0.32);
  p.FillVertical(Rgba::Hex(0xff7ac8), Rgba::Hex(0xb0106a), h * 0.3, h * 0.92, true);
  p.Stroke(colours::White, 4);
  p.Ellipse(w / 2, h * 0.48, w * 0.36, h * 0.16);
  // The gradient runs the other way from the outer ellipse, dark above and light below, so this
  // part reads as a hollow and not as a second bulge.
  p.FillVertical(Rgba::Hex(0xc0106a), Rgba::Hex(0xff9ad8), h * 0.32, h * 0.64);
}

// The lottery prizes, shown on pieces and in the progress list.
void LotteryPicture(Painter& p, const std::string& kind, double cx, double cy, double s) {
  if (kind == "phone") {
    p.GlossyBox(cx - s * 0.24, cy - s * 0.42, s * 0.48, s * 0.84, s * 0.08, Rgba::Hex(0x5a5a7a), Rgba::Hex(0x1a1a2a), colours::White, 3, false);
    p.RoundedRect(cx - s * 0.19, cy - s * 0.34, s * 0.38, s * 0.64, s * 0.04);
    p.FillLinear(cx - s * 0.2, cy - s * 0.34, cx + s * 0.2, cy + s * 0.3, {{0, Rgba::Hex(0x5fd3ff)}, {0.5, Rgba::Hex(0x7a3cff)}, {1, Rgba::Hex(0xff4fa0)}});
    p.Circle(cx, cy + s * 0.36, s * 0.03);
    p.Fill(colours::White.WithAlpha(0.7));
  } else if (kind == "headphones") {
    cairo_new_path(p.Cr());
    // With y growing downwards, the arc from pi to 2 pi passes over the top, which gives the
    // headband.
    cairo_arc(p.Cr(), cx, cy + s * 0.05, s * 0.32, kPi, 2 * kPi);
    p.Stroke(Rgba::Hex(0x2a2a3a), s * 0.09);
    // side is -1 and then 1, which mirrors the cups: with s = 100 their centres lie 32 to the left
    // and right of cx, at the ends of the band.
    for (int side = -1; side <= 1; side += 2) {
      p.GlossyBox(cx + side * s * 0.32 - s * 0.11, cy - s * 0.02, s * 0.22, s * 0.34, s * 0.08, Rgba::Hex(0xff6a8a), Rgba::Hex(0xc0103a),
                  colours::White, 3, false);
    }
  } else if (kind == "watch") {
    p.RoundedRect(cx - s * 0.13, cy - s * 0.45, s * 0.26, s * 0.9, s * 0.06);
    p.FillVertical(Rgba::Hex(0x3a3a5a), Rgba::Hex(0x1a1a2a), cy - s * 0.45, cy + s * 0.45);
    p.GlossyBox(cx - s * 0.24, cy - s * 0.26, s * 0.48, s * 0.52, s * 0.12, Rgba::Hex(0xfff3a0), Rgba::Hex(0xd08a00), colours::White, 3, false);
    p.RoundedRect(cx - s * 0.18, cy - s * 0.2, s * 0.36, s * 0.38, s * 0.08);
    p.FillVertical(Rgba::Hex(0x2a3a6a), Rgba::Hex(0x10182a), cy - s * 0.2, cy + s * 0.18);
    p.Text("12:00", cx, cy - s * 0.01, s * 0.11, Rgba::Hex(0x7fffb0), colours::Black, 0);
  } else if (kind == "tablet") {
    p.GlossyBox(cx - s * 0.42, cy - s * 0.32, s * 0.84, s * 0.64, s * 0.07, Rgba::Hex(0xe6e8f0), Rgba::Hex(0x9aa0b0), colours::White, 3, false);
    p.RoundedRect(cx - s * 0.36, cy - s * 0.26, s * 0.72, s * 0.5, s * 0.03);
    p.FillLinear(cx - s * 0.36, cy - s * 0.26, cx + s * 0.36, cy + s * 0.24, {{0, Rgba::Hex(0xffc94a)}, {0.5, Rgba::Hex(0xff6a3a)}, {1, Rgba::Hex(0x7a3cff)}});
  } else if (kind == "console") {
    p.GlossyBox(cx - s * 0.44, cy - s * 0.2, s * 0.88, s * 0.44, s * 0.2, Rgba::Hex(0x6a6a8a), Rgba::Hex(0x2a2a3a), colours::White, 3, false);
    cairo_new_path(p.Cr());
    // Two separate subpaths form the plus sign; the second move_to keeps the bars from being
    // joined, and one stroke draws both. They cross at (-0.23 s, 0.01 s) from the centre.
    cairo_move_to(p.Cr(), cx - s * 0.32, cy + s * 0.01);
    cairo_line_to(p.Cr(), cx - s * 0.14, cy + s * 0.01);
    cairo_move_to(p.Cr(), cx - s * 0.23, cy - s * 0.08);
    cairo_line_to(p.Cr(), cx - s * 0.23, cy + s * 0.1);
    p.Stroke(colours::White, s * 0.05);
    // Each row holds an x and a y offset as fractions of s, then a colour. A double holds a 24-bit
    // integer exactly, so the cast back loses nothing.
    const double buttons[][3] = {{0.22, -0.07, 0xff4a5a}, {0.32, 0.02, 0x4acf5a}, {0.14, 0.03, 0x3a9bff}, {0.24, 0.11, 0xffc21a}};
    for (const auto& b : buttons) {
      p.Circle(cx + b[0] * s, cy + b[1] * s, s * 0.045);
      p.Fill(Rgba::Hex(static_cast<uint32_t>(b[2])));
    }
  } else if (kind == "earbuds") {
    p.RoundedRect(cx - s * 0.36, cy - s * 0.05, s * 0.72, s * 0.4, s * 0.18);
    p.FillVertical(colours::White, Rgba::Hex(0xc9cfdc), cy - s * 0.05, cy + s * 0.35, true);
    p.Stroke(Rgba::Hex(0x6a708a), 3);
    p.RoundedRect(cx - s * 0.3, cy - s * 0.02, s * 0.6, s * 0.06, s * 0.03);
    p.Fill(Rgba::Hex(0x8a90a8));
    for (int side = -1; side <= 1; side += 2) {
      // Each earbud is drawn around its own origin, and the sign of side tilts the two in opposite
      // directions. The stem follows the round part so that it covers the outline where they
      // overlap.
      p.With(cx + side * s * 0.17, cy - s * 0.22, side * 15, 1, [&] {
        p.Circle(0, 0, s * 0.12);
        p.FillVertical(colours::White, Rgba::Hex(0xc9cfdc), -s * 0.12, s * 0.12, true);
        p.Stroke(Rgba::Hex(0x6a708a), 3);
        p.RoundedRect(-s * 0.04, s * 0.04, s * 0.08, s * 0.2, s * 0.04);
        p.Fill(colours::White, true);
        p.Stroke(Rgba::Hex(0x6a708a), 2.5);
      });
    }
  } else if (kind == "speaker") {
    p.GlossyBox(cx - s * 0.26, cy - s * 0.4, s * 0.52, s * 0.8, s * 0.1, Rgba::Hex(0x5fd3ff), Rgba::Hex(0x1f6fe8), colours::White, 3, false);
    // Each pair is a vertical offset and a radius, both as fractions of s: the small cone above
    // the centre, the large one below it.
    for (const auto& [y, r] : std::vector<std::pair<double, double>>{{-0.2, 0.1}, {0.13, 0.17}}) {
      p.Circle(cx, cy + y * s, r * s);
      p.FillRadial(cx, cy + y * s, r * s, {{0, Rgba::Hex(0x5a5a7a)}, {0.7, Rgba::Hex(0x1a1a2a)}, {1, Rgba::Hex(0x3a3a5a)}}, true);
      p.Stroke(colours::White.WithAlpha(0.8), 2.5);
    }
  } else if (kind == "clover") {
    Clover(p, cx, cy, s * 0.9);
  } else if (kind == "coins") {
    CoinPile(p, cx, cy, s);
  } else if (kind == "gift_card") {
    GiftCard(p, cx, cy, s * 0.86, s * 0.56, -8);
  } else if (kind == "mystery") {
    // The mark has no body of its own; LotteryPrize lays a piece beneath it first.
    p.Text("?", cx, cy, s * 0.7, colours::White, Rgba::Hex(0x3a0a8a), s * 0.04);
  } else {
    // A new prize word needs a branch of its own above, or its sprite ends up here.
    throw DrawerArgumentError("unknown lottery prize '" + kind + "'");
  }
}

// A jigsaw piece of one colour around a picture.
void ColouredPiece(Painter& p, double x, double y, double s, const Gradient& g) {
  p.Shadow([&](Painter& sh) { JigsawPath(sh, x, y, s); }, s * 0.04, 0, s * 0.03, colours::Black.WithAlpha(0.4));
  JigsawPath(p, x, y, s);
  p.FillVertical(g.top, g.bottom, y, y + s, true);
  // The outline grows with the piece but stays at least 3 wide: s = 80 would give 2.4 and gets 3,
  // s = 200 gets 6.
  p.Stroke(colours::White, std::max(3.0, s * 0.03));
  cairo_save(p.Cr());
  JigsawPath(p, x, y, s);
  cairo_clip(p.Cr());
  p.Ellipse(x + s * 0.35, y + s * 0.3, s * 0.4, s * 0.16);
  p.Fill(colours::White.WithAlpha(0.25));
  cairo_restore(p.Cr());
}

void PuzzlePiece(Painter& p, const SpriteEntry& e) {
  const double s = std::min(p.Width(), p.Height());
  // Argument 0 names the picture and argument 1 the piece's colour. The piece goes first because
  // the picture lies on top of it.
  ColouredPiece(p, 0, 0, s, NamedGradient(e.Arg(1, "blue")));
  LotteryPicture(p, e.Arg(0, "phone"), s * 0.41, s * 0.59, s * 0.6);
}

// The prize picture of a progress cell; an unnamed filler prize shows as a plain piece.
void LotteryPrize(Painter& p, const SpriteEntry& e) {
  const double w = p.Width(), h = p.Height(), s = std::min(w, h);
  const std::string kind = e.Arg(0, "phone");
  p.Glow(w / 2, h / 2, s / 2, Rgba::Hex(0xfff3a0, 0.6));
  // Only this kind reads the second argument, the piece's colour; the others are drawn straight
  // onto the glow.
  if (kind == "mystery") {
    ColouredPiece(p, w / 2 - s * 0.4, h / 2 - s * 0.42, s * 0.8, NamedGradient(e.Arg(1, "grey")));
    // The mark sits at the same place within its piece as a picture does in PuzzlePiece: the piece
    // starts 0.4 s left of the middle and is 0.8 s wide, so 0.33 / 0.8 gives about 0.41 across,
    // and 0.47 / 0.8 about 0.59 down.
    LotteryPicture(p, kind, w / 2 - s * 0.07, h / 2 + s * 0.05, s * 0.5);
    return;
  }
  LotteryPicture(p, kind, w / 2, h / 2, s * 0.85);
}

void Bubble(Painter& p, const SpriteEntry&) {
  const double c = p.Width() / 2.0, r = c - 4;
  p.Circle(c, c, r);
  // Opacity rises from 0.05 in the middle to 0.8 at the edge, so whatever lies behind the bubble
  // stays visible through its centre.
  p.FillRadial(c, c, r, {{0, Rgba::Hex(0xffffff, 0.05)}, {0.7, Rgba::Hex(0x9fe8ff, 0.18)}, {0.92, Rgba::Hex(0xc09aff, 0.5)}, {1, Rgba::Hex(0xffffff, 0.8)}});
  p.Circle(c, c, r);
  p.Stroke(colours::White.WithAlpha(0.85), 3);
  cairo_new_path(p.Cr());
  // The angles are about 198 to 261 degrees, which is the upper left with y pointing down; the
  // small dot below sits opposite, at the lower right.
  cairo_arc(p.Cr(), c, c, r * 0.78, kPi * 1.1, kPi * 1.45);
  p.Stroke(colours::White.WithAlpha(0.9), r * 0.08);
  p.Circle(c + r * 0.45, c + r * 0.45, r * 0.07);
  p.Fill(colours::White.WithAlpha(0.7));
}

// Sets the array size and the angle step, but not the size of the sockets. With eight slots at
// 0.64 R, neighbouring centres are about 0.49 R apart, so sockets of radius 0.2 R leave a gap of
// about 0.09 R; more slots would soon overlap.
constexpr int kLotterySlots = 8;

// Slot 0 is at the top and the index runs clockwise in steps of 45 degrees, since y grows
// downwards. With c = 100 and radius 50, slot 0 lies at (100, 50) and slot 2 at (150, 100).
void SlotPositions(double c, double radius, double out[kLotterySlots][2]) {
  for (int i = 0; i < kLotterySlots; ++i) {
    const double a = -kPi / 2 + i * 2 * kPi / kLotterySlots;
    out[i][0] = c + std::cos(a) * radius;
    out[i][1] = c + std::sin(a) * radius;
  }
}

// The eight-slot wheel: a ring with sockets where the slot pictures sit.
void LotteryWheel(Painter& p, const SpriteEntry&) {
  const double c = p.Width() / 2.0, R = c - 12;
  p.Shadow([&](Painter& s) { s.Circle(c, c, R); }, 10, 0, 6, colours::Black.WithAlpha(0.5));
  p.Circle(c, c, R);
  p.FillLinear(0, 0, p.Width(), p.Height(), {{0, Rgba::Hex(0xfff3a0)}, {0.5, Rgba::Hex(0xffb300)}, {1, Rgba::Hex(0xb86400)}}, true);
  p.Stroke(colours::White, 5);
  p.Circle(c, c, R * 0.9);
  p.FillRadial(c, c, R * 0.9, {{0, Rgba::Hex(0x9a5aff)}, {1, Rgba::Hex(0x3a0d9a)}});
  double slots[kLotterySlots][2];
  SlotPositions(c, R * 0.64, slots);
  for (const auto& s : slots) {
    p.Circle(s[0], s[1], R * 0.2);
    p.FillVertical(Rgba::Hex(0x1a0a40), Rgba::Hex(0x4a2aa8), s[1] - R * 0.2, s[1] + R * 0.2, true);
    p.Stroke(Rgba::Hex(0xffd23a), 4);
  }
  p.Circle(c, c, R * 0.28);
  p.FillRadial(c, c, R * 0.28, {{0, Rgba::Hex(0xff9ad8)}, {1, Rgba::Hex(0xc0106a)}}, true, c - R * 0.08, c - R * 0.1);
  p.Stroke(colours::White, 4);
  p.Star(c, c + 3, R * 0.18, R * 0.08, 5);
  p.Fill(Rgba::Hex(0xfff3a0));
}

// The blinking light: a bright ring of bulbs over the wheel's rim.
void LotteryLight(Painter& p, const SpriteEntry&) {
  // R is worked out as in LotteryWheel, so in images of equal size the bulbs at 0.95 R run along
  // the middle of the golden rim, between 0.9 R and R.
  const double c = p.Width() / 2.0, R = c - 12;
  for (int i = 0; i < 16; ++i) {
    // The half step puts the bulbs at 11.25, 33.75 degrees and so on, which keeps them off the
    // lines through the slot centres at multiples of 45.
    const double a = i * 2 * kPi / 16 + kPi / 16;
    const double x = c + std::cos(a) * R * 0.95, y = c + std::sin(a) * R * 0.95;
    p.Glow(x, y, R * 0.09, Rgba::Hex(0xfff3a0, 0.9));
    p.Circle(x, y, R * 0.03);
    p.Fill(colours::White);
  }
}

void LotterySlot(Painter& p, const SpriteEntry&) {
  const double c = p.Width() / 2.0, r = c - 6;
  p.Circle(c, c, r);
  p.FillVertical(Rgba::Hex(0xfffbe8), Rgba::Hex(0xe6d8ff), c - r, c + r, true);
  p.Stroke(Rgba::Hex(0xffb300), 5);
}

// The selector frame: a glowing golden ring.
void Selector(Painter& p, const SpriteEntry&) {
  const double c = p.Width() / 2.0, r = c - 14;
  p.Shadow([&](Painter& s) {
    s.Circle(c, c, r + 4);
  }, 10, 0, 0, Rgba::Hex(0xffe14a, 0.9));
  cairo_save(p.Cr());
  p.Circle(c, c, r - 6);
  // The clear operator erases the middle of the glow to full transparency, leaving a ring one can
  // see through. It is context state, so the restore must come before the strokes, or they would
  // erase as well. The hole ends at r - 6, just inside the 10-wide ring, which spans r - 5 to r +
  // 5.
  cairo_set_operator(p.Cr(), CAIRO_OPERATOR_CLEAR);
  cairo_fill(p.Cr());
  cairo_restore(p.Cr());
  p.Circle(c, c, r);
  p.Stroke(Rgba::Hex(0xffd23a), 10);
  p.Circle(c, c, r);
  p.Stroke(colours::White, 3);
}

}  // namespace

// The drawers sit in an unnamed namespace, so other sources reach them only through this
// registration. The strings are the drawer words of the catalogue, so a renamed one has to change
// there too.
void RegisterBonusArt(DrawerRegistry& registry) {
  registry.Add("card_back", CardBack);
  registry.Add("card_face", CardFace);
  registry.Add("card_slot", CardSlot);
  registry.Add("video_badge", VideoBadge);
  registry.Add("egg", Egg);
  registry.Add("egg_half", EggHalf);
  registry.Add("hammer", Hammer);
  registry.Add("brand_slot", BrandSlot);
  registry.Add("pedestal", Pedestal);
  registry.Add("puzzle_piece", PuzzlePiece);
  registry.Add("lottery_prize", LotteryPrize);
  registry.Add("bubble", Bubble);
  registry.Add("lottery_wheel", LotteryWheel);
  registry.Add("lottery_light", LotteryLight);
  registry.Add("lottery_slot", LotterySlot);
  registry.Add("selector", Selector);
}

/*
 * Builds the shared pictures by layering Painter calls, later shapes covering earlier ones, so the
 * order of the steps is part of each picture. Offsets, radii and most line widths are fractions of
 * the size passed in, which lets one picture serve as a small icon or a large sprite. Outlines
 * that Painter has no helper for are built directly on its cairo context and then painted through
 * Painter again. A fill that passes keep as true leaves its path for the stroke that follows.
 */
#include "Parts.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Four Bezier curves run clockwise from the top. They meet at the sides at cy + h * 0.14, below
// the middle, which gives the heavy lower half: with h = 100 the widest point is 14 below the
// centre. The path is only built here; GoldenEgg uses it for the shadow, the body and the clip, so
// the three coincide.
void EggPath(Painter& p, double cx, double cy, double w, double h) {
  cairo_t* cr = p.Cr();
  cairo_new_path(cr);
  const double top = cy - h / 2, bottom = cy + h / 2, rx = w / 2;
  cairo_move_to(cr, cx, top);
  cairo_curve_to(cr, cx + rx * 0.75, top, cx + rx, cy - h * 0.02, cx + rx, cy + h * 0.14);
  cairo_curve_to(cr, cx + rx, bottom - h * 0.08, cx + rx * 0.55, bottom, cx, bottom);
  cairo_curve_to(cr, cx - rx * 0.55, bottom, cx - rx, bottom - h * 0.08, cx - rx, cy + h * 0.14);
  cairo_curve_to(cr, cx - rx, cy - h * 0.02, cx - rx * 0.75, top, cx, top);
  cairo_close_path(cr);
}

}  // namespace

void GiftCard(Painter& p, double cx, double cy, double w, double h, double angleDeg) {
  // With moves the origin to the card's centre, so everything inside is laid out from (-w/2, -h/2)
  // and turns together with the card.
  p.With(cx, cy, angleDeg, 1, [&] {
    const double x = -w / 2, y = -h / 2, r = h * 0.1;
    p.Shadow([&](Painter& s) { s.RoundedRect(x, y, w, h, r); }, h * 0.08, 0, h * 0.05, colours::Black.WithAlpha(0.35));
    p.RoundedRect(x, y, w, h, r);
    p.FillLinear(x, y, x + w, y + h, {{0, Rgba::Hex(0x5fd3ff)}, {0.5, Rgba::Hex(0x3a7bff)}, {1, Rgba::Hex(0x6a2cf0)}});
    // Ribbon across and down, with a bow at the crossing.
    const double rx = x + w * 0.68;
    // cairo_rectangle adds to the current path instead of replacing it, so the fill before it must
    // not keep its path.
    cairo_rectangle(p.Cr(), rx - h * 0.07, y, h * 0.14, h);
    p.Fill(Rgba::Hex(0xffd23a));
    cairo_rectangle(p.Cr(), x, y + h * 0.36, w, h * 0.14);
    p.Fill(Rgba::Hex(0xffd23a));
    for (int side = -1; side <= 1; side += 2) {
      // Each loop is centred 0.13h to the side with a radius of 0.14h, so the two just meet in the
      // middle, where the knot then covers the join.
      p.Ellipse(rx + side * h * 0.13, y + h * 0.36, h * 0.14, h * 0.09);
      p.Fill(Rgba::Hex(0xffb400), true);
      p.Stroke(Rgba::Hex(0xb86e00), std::max(1.0, h * 0.02));
    }
    p.Circle(rx, y + h * 0.43, h * 0.07);
    p.Fill(Rgba::Hex(0xffe680));
    p.Text("GIFT", x + w * 0.3, y + h * 0.72, h * 0.2, colours::White, Rgba::Hex(0x2a1f8a), std::max(1.0, h * 0.025));
    p.RoundedRect(x + w * 0.08, y + h * 0.1, w * 0.3, h * 0.16, h * 0.04);
    p.FillVertical(Rgba::Hex(0xfff3b0), Rgba::Hex(0xd9a520), y + h * 0.1, y + h * 0.26);
    // The sheen comes after ribbon and lettering so that it lies over them too; the white rim
    // follows, inset by 1 to run just inside the card's edge.
    p.Gloss(x, y, w, h, r, 0.35);
    p.RoundedRect(x + 1, y + 1, w - 2, h - 2, r);
    p.Stroke(colours::White, std::max(1.5, h * 0.035));
  });
}

void Die(Painter& p, double cx, double cy, double size, double angleDeg) {
  p.With(cx, cy, angleDeg, 1, [&] {
    const double s = size, x = -s / 2, y = -s / 2, r = s * 0.2;
    p.Shadow([&](Painter& sh) { sh.RoundedRect(x, y, s, s, r); }, s * 0.08, 0, s * 0.06, colours::Black.WithAlpha(0.35));
    p.RoundedRect(x, y, s, s, r);
    // The gradient centre sits up and left of the middle to suggest light from that side. It is in
    // the die's own coordinates, so it turns with angleDeg.
    p.FillRadial(-s * 0.15, -s * 0.2, s * 0.8, {{0, colours::White}, {0.7, Rgba::Hex(0xf1ecff)}, {1, Rgba::Hex(0xc9bff0)}}, true);
    p.Stroke(Rgba::Hex(0x6a4fc0), std::max(1.5, s * 0.04));
    const double d = s * 0.26;
    // The five face: four corners and the centre. At size 100 the corner pips sit 26 from the
    // middle with radius 9, so they reach 35 of the 50 to the edge.
    const double pips[5][2] = {{-d, -d}, {d, -d}, {0, 0}, {-d, d}, {d, d}};
    for (const auto& pip : pips) {
      p.Circle(pip[0], pip[1], s * 0.09);
      p.FillRadial(pip[0] - s * 0.02, pip[1] - s * 0.02, s * 0.1, {{0, Rgba::Hex(0xff6b7d)}, {1, Rgba::Hex(0xc0102e)}});
    }
  });
}

void CoinPile(Painter& p, double cx, double cy, double size) {
  const double r = size * 0.2;
  // Back row first so the front coins overlap it.
  const double spots[][3] = {{-0.26, 0.06, 0.9}, {0.26, 0.06, 0.9}, {0, -0.12, 0.95},
                             {-0.14, 0.2, 1.0},  {0.16, 0.22, 1.0}, {0, 0.02, 1.1}};
  // Each spot holds an x and y offset as fractions of size, then a factor on the radius. At size
  // 100 the base radius is 20, and the last spot gives a coin of radius 22 at (0, 2), drawn over
  // all the others.
  for (const auto& s : spots) p.Coin(cx + s[0] * size, cy + s[1] * size, r * s[2], kCoinSymbol);
}

void NoteStack(Painter& p, double cx, double cy, double size) {
  const double w = size * 0.86, h = size * 0.44;
  // The notes are painted from top to bottom, each 10 degrees further round than the one before,
  // so they fan out and the lowest lies in front.
  p.DollarNote(cx - size * 0.04, cy - size * 0.1, w, h, -14);
  p.DollarNote(cx + size * 0.02, cy, w, h, -4);
  p.DollarNote(cx + size * 0.04, cy + size * 0.12, w, h, 6);
}

void BallPile(Painter& p, double cx, double cy, double size) {
  const double r = size * 0.1;
  // Offsets in ball steps, bottom row first: 5, 4, 3 and 2 balls, each row shifted half a step so
  // that its balls rest in the gaps below.
  const double rows[][2] = {{-2.0, 0}, {-1.0, 0}, {0, 0}, {1.0, 0}, {2.0, 0}, {-1.5, -1}, {-0.5, -1}, {0.5, -1}, {1.5, -1},
                            {-1.0, -2}, {0.0, -2}, {1.0, -2}, {-0.5, -3}, {0.5, -3}};
  p.Shadow([&](Painter& s) { s.Ellipse(cx, cy + size * 0.36, size * 0.42, size * 0.08); }, size * 0.05, 0, 0,
           colours::Black.WithAlpha(0.4));
  int i = 0;
  for (const auto& b : rows) {
    // Steps of 1.9r across and 1.65r up are close to hexagonal packing, slightly tighter than
    // touching balls. At size 100, r is 10, columns are 19 apart and rows 16.5.
    const double x = cx + b[0] * r * 1.9, y = cy + size * 0.28 + b[1] * r * 1.65;
    // Every third ball, starting with the second, is a green dollar ball: indices 1, 4, 7, 10 and
    // 13 of the 14, which puts at least one in each row.
    const bool dollar = (i++ % 3) == 1;
    p.Sphere(x, y, r, dollar ? Rgba::Hex(0xa8ff9a) : Rgba::Hex(0xffe98a), dollar ? Rgba::Hex(0x139a3a) : Rgba::Hex(0xdd8a00),
             dollar ? Rgba::Hex(0x0d5a22) : Rgba::Hex(0x8a4300), std::max(1.0, r * 0.08));
    p.Text(dollar ? "$" : "C", x, y, r * 1.0, colours::White.WithAlpha(0.9), colours::Black.WithAlpha(0.25), r * 0.05);
  }
}

void Sevens(Painter& p, double cx, double cy, double size) {
  p.Shadow([&](Painter& s) { s.RoundedRect(cx - size * 0.5, cy - size * 0.3, size, size * 0.6, size * 0.12); }, size * 0.04, 0,
           size * 0.03, colours::Black.WithAlpha(0.4));
  p.RoundedRect(cx - size * 0.5, cy - size * 0.3, size, size * 0.6, size * 0.12);
  p.FillVertical(Rgba::Hex(0xff5a6e), Rgba::Hex(0xa8002a), cy - size * 0.3, cy + size * 0.3, true);
  p.Stroke(Rgba::Hex(0xffd23a), size * 0.035);
  p.Gloss(cx - size * 0.5, cy - size * 0.3, size, size * 0.6, size * 0.12, 0.35);
  // The last argument caps the lettering at 0.9 of the plate's width, so a wide font shrinks
  // instead of running over the border.
  p.TextGradient("777", cx, cy + size * 0.01, size * 0.42, Rgba::Hex(0xfffbd0), Rgba::Hex(0xffb300), Rgba::Hex(0x6a0018),
                 size * 0.03, size * 0.9);
}

void Sparkle(Painter& p, double cx, double cy, double r, const Rgba& colour) {
  // WithAlpha replaces the alpha, so the colour's own is multiplied in: a colour at 0.5 glows at
  // 0.3.
  p.Glow(cx, cy, r, colour.WithAlpha(colour.a * 0.6));
  cairo_t* cr = p.Cr();
  cairo_new_path(cr);
  const double t = r * 0.16;
  cairo_move_to(cr, cx, cy - r);
  // Both control points lie near the centre, which pulls the side inwards and leaves thin points.
  // With r = 50, t is 8 and they sit at (2.4, -8) and (8, -2.4).
  cairo_curve_to(cr, cx + t * 0.3, cy - t, cx + t, cy - t * 0.3, cx + r, cy);
  cairo_curve_to(cr, cx + t, cy + t * 0.3, cx + t * 0.3, cy + t, cx, cy + r);
  cairo_curve_to(cr, cx - t * 0.3, cy + t, cx - t, cy + t * 0.3, cx - r, cy);
  cairo_curve_to(cr, cx - t, cy - t * 0.3, cx - t * 0.3, cy - t, cx, cy - r);
  cairo_close_path(cr);
  p.FillRadial(cx, cy, r, {{0, colours::White}, {0.5, colour}, {1, colour.WithAlpha(0.6)}});
}

// Walks the outline clockwise. Each socket is the opposite tab moved by exactly one body side, so
// neighbours placed s apart interlock; change a tab and its socket together. At size 100 the body
// spans 4 to 78 across and 22 to 96 down, and the tabs stick out about 20, staying inside the
// square. The caller fills or strokes the path.
void JigsawPath(Painter& p, double x, double y, double size) {
  cairo_t* cr = p.Cr();
  const double s = size * 0.74;  // body square; the tabs use the rest
  const double ox = x + size * 0.04, oy = y + size * 0.22;
  const double tab = s * 0.17;
  cairo_new_path(cr);
  cairo_move_to(cr, ox, oy);
  // Top edge with a tab out.
  cairo_line_to(cr, ox + s * 0.36, oy);
  // The centre lies 0.6 of the radius outside the edge, so the 270 degree arc leaves a narrower
  // neck. cairo_arc joins its start to the current point with a line.
  cairo_arc(cr, ox + s * 0.5, oy - tab * 0.6, tab, kPi * 0.75, kPi * 2.25);
  cairo_line_to(cr, ox + s, oy);
  // Right edge with a tab out.
  cairo_line_to(cr, ox + s, oy + s * 0.36);
  cairo_arc(cr, ox + s + tab * 0.6, oy + s * 0.5, tab, kPi * 1.25, kPi * 2.75);
  cairo_line_to(cr, ox + s, oy + s);
  // Bottom edge with a socket in.
  cairo_line_to(cr, ox + s * 0.64, oy + s);
  // Drawn in the negative direction so that the arc passes over the top, through the body, and
  // cuts a socket.
  cairo_arc_negative(cr, ox + s * 0.5, oy + s - tab * 0.6, tab, kPi * 0.25, -kPi * 1.25);
  cairo_line_to(cr, ox, oy + s);
  // Left edge with a socket in.
  cairo_line_to(cr, ox, oy + s * 0.64);
  cairo_arc_negative(cr, ox + tab * 0.6, oy + s * 0.5, tab, kPi * 0.75, -kPi * 0.75);
  cairo_close_path(cr);
}

void GoldenEgg(Painter& p, double cx, double cy, double w, double h, int crackLevel) {
  p.Shadow([&](Painter& s) { EggPath(s, cx, cy, w, h); }, w * 0.05, 0, h * 0.03, colours::Black.WithAlpha(0.35));
  EggPath(p, cx, cy, w, h);
  // The last two arguments move the bright focus up and left, while the gradient's outer circle
  // stays centred on the egg.
  p.FillRadial(cx, cy, h * 0.62,
               {{0, Rgba::Hex(0xfffbe0)}, {0.35, Rgba::Hex(0xffe066)}, {0.8, Rgba::Hex(0xf0a400)}, {1, Rgba::Hex(0xc27000)}},
               true, cx - w * 0.18, cy - h * 0.2);
  p.Stroke(Rgba::Hex(0x8a4a00), std::max(2.0, w * 0.025));
  // Zigzag band with star studs.
  cairo_save(p.Cr());
  EggPath(p, cx, cy, w, h);
  // The band spans the full width, so the clip trims its ends to the shell. The restore below must
  // come before the studs and the crack, or they would be clipped as well.
  cairo_clip(p.Cr());
  cairo_new_path(p.Cr());
  const double by = cy + h * 0.12;
  const int teeth = 8;
  for (int i = 0; i <= teeth; ++i) {
    const double x = cx - w / 2 + w * i / teeth;
    const double y = by + ((i % 2) ? -h * 0.05 : h * 0.05);
    i == 0 ? cairo_move_to(p.Cr(), x, y) : cairo_line_to(p.Cr(), x, y);
  }
  // The lower edge repeats the zigzag 0.12h further down, walked right to left so that the closed
  // band does not cross itself. With h = 100 it covers 7 to 29 below the centre, the range of the
  // gradient.
  for (int i = teeth; i >= 0; --i) {
    const double x = cx - w / 2 + w * i / teeth;
    const double y = by + h * 0.12 + ((i % 2) ? -h * 0.05 : h * 0.05);
    cairo_line_to(p.Cr(), x, y);
  }
  cairo_close_path(p.Cr());
  p.FillVertical(Rgba::Hex(0xc25bff), Rgba::Hex(0x6a1fc9), by - h * 0.05, by + h * 0.17, true);
  p.Stroke(colours::White.WithAlpha(0.8), std::max(1.5, w * 0.015));
  cairo_restore(p.Cr());
  for (int i = -1; i <= 1; ++i) {
    // abs(i) drops the outer two studs by 0.06h, so the row arches with the shell.
    p.Star(cx + i * w * 0.28, cy - h * 0.12 + std::abs(i) * h * 0.06, w * 0.07, w * 0.03, 5);
    p.Fill(Rgba::Hex(0xff4d8d), true);
    p.Stroke(colours::White, std::max(1.0, w * 0.01));
  }
  p.Ellipse(cx - w * 0.18, cy - h * 0.27, w * 0.12, h * 0.13);
  p.FillRadial(cx - w * 0.18, cy - h * 0.27, w * 0.14, {{0, colours::White.WithAlpha(0.9)}, {1, colours::White.WithAlpha(0)}});
  // Any positive level draws the same crack. The two side branches start at corners of the main
  // line, and it ends at 0.04h, just above the band.
  if (crackLevel > 0) {
    cairo_new_path(p.Cr());
    cairo_move_to(p.Cr(), cx - w * 0.1, cy - h * 0.48);
    cairo_line_to(p.Cr(), cx + w * 0.02, cy - h * 0.32);
    cairo_line_to(p.Cr(), cx - w * 0.08, cy - h * 0.2);
    cairo_line_to(p.Cr(), cx + w * 0.1, cy - h * 0.05);
    cairo_line_to(p.Cr(), cx + w * 0.02, cy + h * 0.04);
    cairo_move_to(p.Cr(), cx + w * 0.02, cy - h * 0.32);
    cairo_line_to(p.Cr(), cx + w * 0.2, cy - h * 0.3);
    cairo_move_to(p.Cr(), cx - w * 0.08, cy - h * 0.2);
    cairo_line_to(p.Cr(), cx - w * 0.26, cy - h * 0.16);
    p.Stroke(Rgba::Hex(0x5a2a00), std::max(2.0, w * 0.03));
  }
}

void Clover(Painter& p, double cx, double cy, double s) {
  for (int i = 0; i < 4; ++i) {
    // The turns of 45, 135, 225 and 315 degrees put the leaves on the diagonals. Each is drawn
    // pointing up from the shared origin, so its gradient turns with it and is dark where the
    // leaves meet.
    p.With(cx, cy - s * 0.05, 45 + i * 90, 1, [&] {
      cairo_new_path(p.Cr());
      cairo_move_to(p.Cr(), 0, 0);
      cairo_curve_to(p.Cr(), -s * 0.32, -s * 0.1, -s * 0.2, -s * 0.42, 0, -s * 0.28);
      cairo_curve_to(p.Cr(), s * 0.2, -s * 0.42, s * 0.32, -s * 0.1, 0, 0);
      cairo_close_path(p.Cr());
      p.FillVertical(Rgba::Hex(0x9af06a), Rgba::Hex(0x1f9a3a), -s * 0.4, 0, true);
      p.Stroke(Rgba::Hex(0x0d5a1a), std::max(1.5, s * 0.02));
    });
  }
  cairo_new_path(p.Cr());
  cairo_move_to(p.Cr(), cx, cy - s * 0.05);
  cairo_curve_to(p.Cr(), cx + s * 0.05, cy + s * 0.2, cx + s * 0.1, cy + s * 0.3, cx + s * 0.2, cy + s * 0.42);
  // The stem starts at the point where the leaves meet and is painted last, over the joint.
  p.Stroke(Rgba::Hex(0x1f7a2a), s * 0.05);
}

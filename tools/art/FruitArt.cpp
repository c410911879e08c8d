/*
 * Paints cartoon fruit by name. The registered drawer lays down a soft shadow and calls DrawFruit,
 * which finds the name in a table and hands the matching painter a centre and a unit u, half the
 * requested size. The painters express positions and sizes as multiples of u, so one fruit scales
 * to different sprites. They work from back to front, and later shapes cover earlier ones, so the
 * order of calls is part of the picture. The current cairo path is shared: a shape has to be built
 * right before the fill or stroke that uses it.
 */
#include "FruitArt.h"

#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include "DrawerRegistry.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
using Points = std::vector<std::pair<double, double>>;

// Points given in units of u around (cx, cy).
Points At(double cx, double cy, double u, const Points& unit) {
  // With u = 40 around (100, 100), the point (0.5, -0.5) becomes (120, 80). Cairo's y axis points
  // down, so negative y values lie above the centre.
  Points out;
  for (const auto& [x, y] : unit) out.emplace_back(cx + x * u, cy + y * u);
  return out;
}

// Outline width is 4.5% of u, for example 4.5 at u = 100, but stays at 1.5 for u below about 33 so
// that small sprites keep a visible edge.
double Line(double u) { return std::max(1.5, u * 0.045); }

// Fills the current shape with a lit gradient and outlines it.
void Shade(Painter& p, double cx, double cy, double u, const Rgba& light, const Rgba& dark) {
  // The shape must already be the current path; cx, cy and u only place the light, whose bright
  // point sits up and to the left. The true argument keeps the path after the fill, since the
  // Stroke below needs it. After that stroke a caller has to build a new shape.
  p.FillRadial(cx, cy, u * 1.1, {{0, light.Shade(0.3)}, {0.5, light}, {1, dark}}, true, cx - u * 0.35, cy - u * 0.4);
  p.Stroke(dark.Shade(-0.5), Line(u));
}

void Highlight(Painter& p, double x, double y, double rx, double ry) {
  p.Ellipse(x, y, rx, ry);
  // The fade is circular with the larger radius, so it reaches zero only at the ends of the long
  // axis. With radii 0.16 and 0.24 the narrow side ends two thirds of the way out, at an alpha of
  // about 0.28.
  p.FillRadial(x, y, std::max(rx, ry), {{0, colours::White.WithAlpha(0.85)}, {1, colours::White.WithAlpha(0)}});
}

void Leaf(Painter& p, double x, double y, double len, double angleDeg, const Rgba& colour = Rgba::Hex(0x4cc63a)) {
  // The leaf is built along the positive x axis with its base at the origin, then moved to (x, y)
  // and turned. Negative angles point it upwards: -90 is straight up, and -25 leans to the right
  // and slightly up.
  p.With(x, y, angleDeg, 1, [&] {
    cairo_t* cr = p.Cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -len * 0.32, len * 0.75, -len * 0.3, len, 0);
    cairo_curve_to(cr, len * 0.75, len * 0.3, len * 0.3, len * 0.32, 0, 0);
    cairo_close_path(cr);
    p.FillVertical(colour.Shade(0.3), colour.Shade(-0.25), -len * 0.3, len * 0.3, true);
    p.Stroke(colour.Shade(-0.55), std::max(1.2, len * 0.05));
    // The vein runs from 10% to 85% of the length, so it stops short of both tips.
    cairo_new_path(cr);
    cairo_move_to(cr, len * 0.1, 0);
    cairo_line_to(cr, len * 0.85, 0);
    p.Stroke(colour.Shade(-0.4).WithAlpha(0.7), std::max(1.0, len * 0.04));
  });
}

void Stem(Painter& p, double x0, double y0, double x1, double y1, double u) {
  // The same curve is stroked twice, 0.11u dark and then 0.06u lighter, which leaves a dark rim of
  // 0.025u on each side. Its control points make it leave the fruit vertically and arrive at the
  // far end horizontally.
  cairo_new_path(p.Cr());
  cairo_move_to(p.Cr(), x0, y0);
  cairo_curve_to(p.Cr(), x0, (y0 + y1) / 2, (x0 + x1) / 2, y1, x1, y1);
  p.Stroke(Rgba::Hex(0x4a2a12), u * 0.11);
  cairo_new_path(p.Cr());
  cairo_move_to(p.Cr(), x0, y0);
  cairo_curve_to(p.Cr(), x0, (y0 + y1) / 2, (x0 + x1) / 2, y1, x1, y1);
  p.Stroke(Rgba::Hex(0x8a5a2a), u * 0.06);
}

void Seeds(Painter& p, const Points& spots, double rx, double ry, const Rgba& colour, double angleDeg = 0) {
  // Spots and radii are in picture coordinates, so callers scale them first, the spots through At.
  // Each seed turns about its own centre, not about the fruit's.
  for (const auto& [x, y] : spots) {
    p.With(x, y, angleDeg, 1, [&] {
      p.Ellipse(0, 0, rx, ry);
      p.Fill(colour);
    });
  }
}

void Apple(Painter& p, double cx, double cy, double u) {
  // Points go clockwise from the dip at the top. The dip at -0.55 lies below the shoulders at
  // -0.78, and the stem starts exactly there.
  p.SmoothClosed(At(cx, cy, u, {{0, -0.55}, {0.45, -0.78}, {0.85, -0.4}, {0.82, 0.25}, {0.45, 0.8}, {0, 0.7}, {-0.45, 0.8}, {-0.82, 0.25}, {-0.85, -0.4}, {-0.45, -0.78}}));
  Shade(p, cx, cy, u, Rgba::Hex(0xff5a5a), Rgba::Hex(0xb0001e));
  Highlight(p, cx - u * 0.4, cy - u * 0.3, u * 0.16, u * 0.24);
  Stem(p, cx, cy - u * 0.55, cx + u * 0.1, cy - u * 0.95, u);
  Leaf(p, cx + u * 0.08, cy - u * 0.78, u * 0.6, -25);
}

void Banana(Painter& p, double cx, double cy, double u) {
  cairo_t* cr = p.Cr();
  cairo_new_path(cr);
  cairo_move_to(cr, cx - u * 0.85, cy - u * 0.55);
  // The first curve is the inner edge and the second comes back along the outer one. Halfway along
  // they are at about 0.34u and 0.59u below the centre, so the fruit is roughly a quarter of u
  // thick; the ridge line further down passes between them at 0.41u.
  cairo_curve_to(cr, cx - u * 0.55, cy + u * 0.55, cx + u * 0.45, cy + u * 0.6, cx + u * 0.9, cy - u * 0.2);
  cairo_curve_to(cr, cx + u * 0.6, cy + u * 0.95, cx - u * 0.75, cy + u * 0.85, cx - u * 0.95, cy - u * 0.45);
  cairo_close_path(cr);
  p.FillVertical(Rgba::Hex(0xfff27a), Rgba::Hex(0xf0b400), cy - u * 0.5, cy + u * 0.8, true);
  p.Stroke(Rgba::Hex(0x8a5a00), Line(u));
  cairo_new_path(cr);
  cairo_move_to(cr, cx - u * 0.8, cy - u * 0.35);
  cairo_curve_to(cr, cx - u * 0.45, cy + u * 0.55, cx + u * 0.4, cy + u * 0.65, cx + u * 0.8, cy + u * 0.05);
  p.Stroke(Rgba::Hex(0xd99a00, 0.7), u * 0.05);
  p.Circle(cx - u * 0.9, cy - u * 0.52, u * 0.07);
  p.Fill(Rgba::Hex(0x5a3a10));
  p.Circle(cx + u * 0.88, cy - u * 0.18, u * 0.06);
  p.Fill(Rgba::Hex(0x5a3a10));
}

void Cherry(Painter& p, double cx, double cy, double u) {
  // Both stems end at one point, where the leaf also starts. They are drawn before the cherries,
  // which hide the lower ends: the left cherry's top is at 0.02u and its stem starts at 0.1u.
  Stem(p, cx - u * 0.38, cy + u * 0.1, cx + u * 0.15, cy - u * 0.85, u);
  Stem(p, cx + u * 0.42, cy + u * 0.25, cx + u * 0.15, cy - u * 0.85, u);
  Leaf(p, cx + u * 0.15, cy - u * 0.85, u * 0.55, 10);
  for (const auto& [x, y] : Points{{-0.38, 0.38}, {0.42, 0.5}}) {
    p.Circle(cx + x * u, cy + y * u, u * 0.36);
    // Passing the cherry's own centre and radius gives each one its own light and a thinner
    // outline than the whole fruit would get.
    Shade(p, cx + x * u, cy + y * u, u * 0.36, Rgba::Hex(0xff4060), Rgba::Hex(0x9a0020));
    Highlight(p, cx + (x - 0.14) * u, cy + (y - 0.12) * u, u * 0.08, u * 0.11);
  }
}

void Grape(Painter& p, double cx, double cy, double u) {
  Stem(p, cx, cy - u * 0.55, cx + u * 0.15, cy - u * 0.95, u);
  Leaf(p, cx + u * 0.05, cy - u * 0.7, u * 0.6, -20);
  // Listed roughly from top to bottom, so lower berries overlap the ones above. Neighbours in the
  // top row are about 0.45u apart with radii of 0.24u, so they just touch into each other.
  const Points berries = {{-0.45, -0.35}, {0, -0.4}, {0.45, -0.35}, {-0.22, 0.0}, {0.22, 0.0}, {-0.5, 0.05},
                          {0.5, 0.05}, {0, 0.35}, {-0.28, 0.38}, {0.28, 0.38}, {0, 0.72}};
  for (const auto& [x, y] : berries) {
    p.Circle(cx + x * u, cy + y * u, u * 0.24);
    Shade(p, cx + x * u, cy + y * u, u * 0.24, Rgba::Hex(0xb070ff), Rgba::Hex(0x4a1290));
    Highlight(p, cx + (x - 0.08) * u, cy + (y - 0.08) * u, u * 0.05, u * 0.07);
  }
}

void Lemon(Painter& p, double cx, double cy, double u) {
  p.SmoothClosed(At(cx, cy, u, {{-0.95, 0}, {-0.7, -0.5}, {0, -0.68}, {0.7, -0.5}, {0.95, 0}, {0.7, 0.5}, {0, 0.68}, {-0.7, 0.5}}));
  Shade(p, cx, cy, u, Rgba::Hex(0xfff36a), Rgba::Hex(0xe0b000));
  // Equal radii turn Seeds into round dots, used here as pores in the peel.
  Seeds(p, At(cx, cy, u, {{-0.3, -0.2}, {0.2, -0.3}, {0.4, 0.1}, {-0.1, 0.25}, {-0.5, 0.15}}), u * 0.03, u * 0.03, Rgba::Hex(0xd09a00, 0.6));
  Highlight(p, cx - u * 0.3, cy - u * 0.3, u * 0.28, u * 0.12);
  Leaf(p, cx + u * 0.75, cy - u * 0.35, u * 0.45, -40);
}

void Orange(Painter& p, double cx, double cy, double u) {
  p.Circle(cx, cy + u * 0.05, u * 0.82);
  Shade(p, cx, cy, u, Rgba::Hex(0xffb13a), Rgba::Hex(0xe06000));
  for (int i = 0; i < 14; ++i) {
    // Steps of 2.4 radians, about 137.5 degrees, keep the dots from lining up. The distance cycles
    // through 0.2, 0.32, 0.44, 0.56 and 0.68 of u, which stays inside the 0.82u body.
    const double a = i * 2.4, r = u * (0.2 + 0.04 * (i % 5) * 3);
    p.Circle(cx + std::cos(a) * r, cy + u * 0.05 + std::sin(a) * r, u * 0.025);
    p.Fill(Rgba::Hex(0xc05000, 0.45));
  }
  Highlight(p, cx - u * 0.32, cy - u * 0.3, u * 0.22, u * 0.16);
  p.Star(cx, cy - u * 0.74, u * 0.1, u * 0.05, 5);
  p.Fill(Rgba::Hex(0x4c8a20));
  Leaf(p, cx + u * 0.02, cy - u * 0.76, u * 0.55, -30);
}

void Pear(Painter& p, double cx, double cy, double u) {
  p.SmoothClosed(At(cx, cy, u, {{0, -0.75}, {0.28, -0.6}, {0.4, -0.1}, {0.75, 0.35}, {0.55, 0.85}, {0, 0.92}, {-0.55, 0.85}, {-0.75, 0.35}, {-0.4, -0.1}, {-0.28, -0.6}}));
  // The light is centred 0.2u lower than the fruit so that it falls on the wide part and not on
  // the neck.
  Shade(p, cx, cy + u * 0.2, u, Rgba::Hex(0xdaf56a), Rgba::Hex(0x7aa800));
  Highlight(p, cx - u * 0.35, cy + u * 0.2, u * 0.12, u * 0.25);
  Stem(p, cx, cy - u * 0.72, cx + u * 0.12, cy - u * 0.98, u);
  Leaf(p, cx + u * 0.06, cy - u * 0.85, u * 0.5, -10);
}

void Peach(Painter& p, double cx, double cy, double u) {
  p.SmoothClosed(At(cx, cy, u, {{0, -0.6}, {0.55, -0.75}, {0.88, -0.2}, {0.7, 0.55}, {0, 0.88}, {-0.7, 0.55}, {-0.88, -0.2}, {-0.55, -0.75}}));
  // Shade takes only two colours, and the blush needs a third in the middle, so the gradient is
  // written out here. It again keeps the path for the outline.
  p.FillRadial(cx + u * 0.3, cy + u * 0.2, u * 1.1, {{0, Rgba::Hex(0xffd0a0)}, {0.6, Rgba::Hex(0xff8a7a)}, {1, Rgba::Hex(0xd0304a)}}, true,
               cx - u * 0.4, cy - u * 0.3);
  p.Stroke(Rgba::Hex(0x7a1a28), Line(u));
  cairo_new_path(p.Cr());
  cairo_move_to(p.Cr(), cx, cy - u * 0.58);
  cairo_curve_to(p.Cr(), cx + u * 0.25, cy - u * 0.1, cx + u * 0.2, cy + u * 0.4, cx, cy + u * 0.85);
  p.Stroke(Rgba::Hex(0xc0304a, 0.6), u * 0.06);
  Highlight(p, cx - u * 0.45, cy - u * 0.25, u * 0.15, u * 0.2);
  Leaf(p, cx + u * 0.02, cy - u * 0.62, u * 0.6, -35);
}

void Pineapple(Painter& p, double cx, double cy, double u) {
  // The crown is drawn first so that the body overlaps it. Five leaves fan out at -126, -108, -90,
  // -72 and -54 degrees, with lengths of 0.55u at the sides, 0.65u next to them and 0.75u in the
  // middle.
  for (int i = -2; i <= 2; ++i) {
    p.With(cx + i * u * 0.1, cy - u * 0.35, i * 18.0 - 90, 1, [&] { Leaf(p, 0, 0, u * (0.75 - std::abs(i) * 0.1), 0, Rgba::Hex(0x3cb83a)); });
  }
  p.Ellipse(cx, cy + u * 0.3, u * 0.58, u * 0.68);
  Shade(p, cx, cy + u * 0.3, u * 0.7, Rgba::Hex(0xffd84a), Rgba::Hex(0xd08a00));
  cairo_save(p.Cr());
  // Shade used up the body's path, so the ellipse is built again as a clip that holds the lattice
  // inside the fruit. The restore after the stroke lifts the clip; without it the drawing that
  // follows would be cut too.
  p.Ellipse(cx, cy + u * 0.3, u * 0.58, u * 0.68);
  cairo_clip(p.Cr());
  cairo_new_path(p.Cr());
  // Nine positions, each with two crossing diagonals, all gathered in one path. A single stroke
  // covers each point once, so the half-transparent lines do not darken where they cross.
  for (int i = -4; i <= 4; ++i) {
    cairo_move_to(p.Cr(), cx + i * u * 0.28 - u, cy - u * 0.5);
    cairo_line_to(p.Cr(), cx + i * u * 0.28 + u, cy + u * 1.3);
    cairo_move_to(p.Cr(), cx + i * u * 0.28 + u, cy - u * 0.5);
    cairo_line_to(p.Cr(), cx + i * u * 0.28 - u, cy + u * 1.3);
  }
  p.Stroke(Rgba::Hex(0xa86400, 0.7), u * 0.04);
  cairo_restore(p.Cr());
  Highlight(p, cx - u * 0.25, cy + u * 0.05, u * 0.1, u * 0.22);
}

void Strawberry(Painter& p, double cx, double cy, double u) {
  p.SmoothClosed(At(cx, cy, u, {{0, -0.55}, {0.6, -0.62}, {0.82, -0.2}, {0.5, 0.45}, {0, 0.92}, {-0.5, 0.45}, {-0.82, -0.2}, {-0.6, -0.62}}));
  Shade(p, cx, cy, u, Rgba::Hex(0xff5a6a), Rgba::Hex(0xc0001e));
  Seeds(p, At(cx, cy, u, {{-0.45, -0.25}, {0, -0.3}, {0.45, -0.25}, {-0.25, 0.05}, {0.25, 0.05}, {-0.5, 0.1}, {0.5, 0.1}, {0, 0.35}, {-0.2, 0.55}, {0.2, 0.55}}),
        u * 0.035, u * 0.06, Rgba::Hex(0xffe066));
  // The leafy cap comes after the seeds and body because it has to cover the top of the fruit.
  p.Star(cx, cy - u * 0.6, u * 0.42, u * 0.16, 6);
  p.FillVertical(Rgba::Hex(0x7ae05a), Rgba::Hex(0x2a8a20), cy - u * 0.95, cy - u * 0.3, true);
  p.Stroke(Rgba::Hex(0x1a5a10), Line(u));
  Highlight(p, cx - u * 0.42, cy - u * 0.2, u * 0.1, u * 0.16);
}

void Watermelon(Painter& p, double cx, double cy, double u) {
  cairo_t* cr = p.Cr();
  // The flat edge is raised so that the half disc, which hangs below it, spans -0.25u to 0.7u
  // around the centre.
  const double y = cy - u * 0.25;
  auto half = [&](double r) {
    cairo_new_path(cr);
    // Cairo angles grow from the x axis towards positive y, which is down, so 0 to pi is the lower
    // half. Closing the path draws the straight cut.
    cairo_arc(cr, cx, y, r, 0, kPi);
    cairo_close_path(cr);
  };
  // Layers go from largest to smallest. Each one leaves a ring of the last visible: 0.13u of green
  // rind and then 0.08u of pale rind around the flesh.
  half(u * 0.95);
  p.FillVertical(Rgba::Hex(0x5ad03a), Rgba::Hex(0x1a7a20), y, y + u * 0.95, true);
  p.Stroke(Rgba::Hex(0x0d4a12), Line(u));
  half(u * 0.82);
  p.Fill(Rgba::Hex(0xf4ffe0));
  half(u * 0.74);
  p.FillRadial(cx, y, u * 0.74, {{0, Rgba::Hex(0xff6a7a)}, {1, Rgba::Hex(0xe0203a)}});
  // The seeds are placed from y, the cut edge, and not from cy. The farthest is 0.6u out, within
  // the 0.74u flesh.
  Seeds(p, At(cx, y, u, {{-0.4, 0.2}, {0, 0.25}, {0.4, 0.2}, {-0.2, 0.45}, {0.2, 0.45}, {0, 0.6}}), u * 0.04, u * 0.07, Rgba::Hex(0x2a1010));
  p.RoundedRect(cx - u * 0.7, y - u * 0.03, u * 1.4, u * 0.06, u * 0.03);
  p.Fill(colours::White.WithAlpha(0.5));
}

void Kiwi(Painter& p, double cx, double cy, double u) {
  p.Circle(cx, cy, u * 0.88);
  p.Fill(Rgba::Hex(0x8a5a2a), true);
  p.Stroke(Rgba::Hex(0x4a2a10), Line(u));
  p.Circle(cx, cy, u * 0.76);
  p.FillRadial(cx, cy, u * 0.76, {{0, Rgba::Hex(0xe8ffb0)}, {0.3, Rgba::Hex(0xa8e05a)}, {1, Rgba::Hex(0x5aa820)}});
  p.Ellipse(cx, cy, u * 0.2, u * 0.14);
  p.Fill(Rgba::Hex(0xfaffe0));
  for (int i = 0; i < 16; ++i) {
    const double a = i * 2 * kPi / 16;
    // Sixteen seeds stand 22.5 degrees apart. The angle is turned into degrees for With, and since
    // the ellipse is longer along x, each seed points away from the centre.
    p.With(cx + std::cos(a) * u * 0.36, cy + std::sin(a) * u * 0.36, a * 180 / kPi, 1, [&] {
      p.Ellipse(0, 0, u * 0.06, u * 0.025);
      p.Fill(Rgba::Hex(0x1a1a10));
    });
  }
}

void Mango(Painter& p, double cx, double cy, double u) {
  p.SmoothClosed(At(cx, cy, u, {{-0.2, -0.8}, {0.45, -0.7}, {0.85, -0.1}, {0.7, 0.6}, {0.1, 0.88}, {-0.55, 0.6}, {-0.75, 0.0}, {-0.6, -0.55}}));
  // The colour runs from the bottom left corner to the top right, green to yellow to red, which
  // the radial Shade cannot give.
  p.FillLinear(cx - u, cy + u, cx + u, cy - u, {{0, Rgba::Hex(0x6ac83a)}, {0.4, Rgba::Hex(0xffc21a)}, {1, Rgba::Hex(0xff4a3a)}}, true);
  p.Stroke(Rgba::Hex(0x7a2a10), Line(u));
  Highlight(p, cx - u * 0.3, cy - u * 0.35, u * 0.22, u * 0.14);
  Stem(p, cx - u * 0.15, cy - u * 0.78, cx - u * 0.05, cy - u * 0.98, u);
  Leaf(p, cx - u * 0.1, cy - u * 0.9, u * 0.6, 15);
}

void Coconut(Painter& p, double cx, double cy, double u) {
  p.Circle(cx, cy, u * 0.88);
  Shade(p, cx, cy, u, Rgba::Hex(0xa8703a), Rgba::Hex(0x4a2a10));
  cairo_new_path(p.Cr());
  for (int i = 0; i < 24; ++i) {
    const double a = i * 0.9;
    // Start distances cycle through 0.3, 0.44, 0.58 and 0.72 of u. Each fibre ends 0.12u further
    // out and 0.2 radians on, so the longest reach is 0.84u, inside the 0.88u shell without a
    // clip.
    const double r = u * (0.3 + (i % 4) * 0.14);
    cairo_move_to(p.Cr(), cx + std::cos(a) * r, cy + std::sin(a) * r);
    cairo_line_to(p.Cr(), cx + std::cos(a + 0.2) * (r + u * 0.12), cy + std::sin(a + 0.2) * (r + u * 0.12));
  }
  p.Stroke(Rgba::Hex(0x3a200a, 0.6), u * 0.03);
  // A cracked-open window shows the white flesh.
  p.Ellipse(cx + u * 0.15, cy + u * 0.15, u * 0.48, u * 0.42);
  p.Fill(Rgba::Hex(0xfffaf0), true);
  p.Stroke(Rgba::Hex(0x4a2a10), Line(u));
  p.Ellipse(cx + u * 0.15, cy + u * 0.15, u * 0.3, u * 0.25);
  p.Fill(Rgba::Hex(0xe8f4ff));
  // The three dark spots lie up and to the left, clear of the opening.
  for (const auto& [x, y] : Points{{-0.2, -0.45}, {0.05, -0.55}, {-0.35, -0.25}}) {
    p.Circle(cx + x * u, cy + y * u, u * 0.06);
    p.Fill(Rgba::Hex(0x2a1505));
  }
}

void Plum(Painter& p, double cx, double cy, double u) {
  p.SmoothClosed(At(cx, cy, u, {{0, -0.65}, {0.6, -0.62}, {0.85, 0.05}, {0.55, 0.75}, {0, 0.85}, {-0.55, 0.75}, {-0.85, 0.05}, {-0.6, -0.62}}));
  Shade(p, cx, cy, u, Rgba::Hex(0xa05aff), Rgba::Hex(0x3a0a80));
  cairo_new_path(p.Cr());
  cairo_move_to(p.Cr(), cx - u * 0.05, cy - u * 0.6);
  cairo_curve_to(p.Cr(), cx - u * 0.3, cy - u * 0.1, cx - u * 0.25, cy + u * 0.4, cx - u * 0.05, cy + u * 0.8);
  p.Stroke(Rgba::Hex(0x2a0060, 0.5), u * 0.05);
  Highlight(p, cx + u * 0.3, cy - u * 0.3, u * 0.15, u * 0.22);
  Stem(p, cx, cy - u * 0.62, cx + u * 0.1, cy - u * 0.9, u);
}

void Blueberry(Painter& p, double cx, double cy, double u) {
  Leaf(p, cx - u * 0.1, cy - u * 0.55, u * 0.7, -50);
  // Each entry holds x, y and radius in units of u. The last berry is the front one and overlaps
  // the other two.
  for (const auto& [x, y, r] : std::vector<std::tuple<double, double, double>>{{-0.4, -0.05, 0.42}, {0.42, 0.0, 0.4}, {0, 0.42, 0.45}}) {
    const double bx = cx + x * u, by = cy + y * u;
    p.Circle(bx, by, u * r);
    Shade(p, bx, by, u * r, Rgba::Hex(0x6a8aff), Rgba::Hex(0x1a2a8a));
    // Details scale with the berry's own radius: with u = 100 and r = 0.42, the crown sits 8.4
    // right of and 14.7 above the berry's centre, with a radius of 10.5.
    p.Star(bx + u * r * 0.2, by - u * r * 0.35, u * r * 0.25, u * r * 0.1, 5);
    p.Fill(Rgba::Hex(0x14206a));
    Highlight(p, bx - u * r * 0.4, by - u * r * 0.2, u * r * 0.15, u * r * 0.22);
  }
}

// Raspberries and blackberries: a cone of small drupes under a green calyx.
void Drupes(Painter& p, double cx, double cy, double u, const Rgba& light, const Rgba& dark) {
  // Rows of 3, 4, 3, 2 and 1 from top to bottom, so each row overlaps the one above. Within a row
  // the spacing of 0.3u to 0.35u is less than a drupe's 0.4u width, which closes the gaps.
  const Points drupes = {{-0.3, -0.35}, {0.0, -0.4}, {0.3, -0.35}, {-0.5, -0.05}, {-0.17, -0.08}, {0.17, -0.08}, {0.5, -0.05},
                         {-0.35, 0.25}, {0, 0.22}, {0.35, 0.25}, {-0.15, 0.52}, {0.15, 0.52}, {0, 0.76}};
  for (const auto& [x, y] : drupes) {
    p.Circle(cx + x * u, cy + y * u, u * 0.2);
    Shade(p, cx + x * u, cy + y * u, u * 0.2, light, dark);
    Highlight(p, cx + (x - 0.06) * u, cy + (y - 0.06) * u, u * 0.04, u * 0.05);
  }
  p.Star(cx, cy - u * 0.6, u * 0.38, u * 0.14, 5);
  p.FillVertical(Rgba::Hex(0x7ae05a), Rgba::Hex(0x2a8a20), cy - u * 0.98, cy - u * 0.3, true);
  p.Stroke(Rgba::Hex(0x1a5a10), Line(u));
}

void Raspberry(Painter& p, double cx, double cy, double u) { Drupes(p, cx, cy, u, Rgba::Hex(0xff5a9a), Rgba::Hex(0xb0003a)); }

void Blackberry(Painter& p, double cx, double cy, double u) { Drupes(p, cx, cy, u, Rgba::Hex(0x7a4aa8), Rgba::Hex(0x1a0a2a)); }

void Cranberry(Painter& p, double cx, double cy, double u) {
  Leaf(p, cx - u * 0.05, cy - u * 0.45, u * 0.7, -60);
  Leaf(p, cx + u * 0.05, cy - u * 0.45, u * 0.6, -120);
  // Each row holds x, y and radius in units of u, then a tilt in degrees.
  const double berries[][4] = {{-0.42, 0.1, 0.34, -20}, {0.4, 0.05, 0.32, 25}, {0.0, 0.45, 0.36, 0}};
  for (const auto& b : berries) {
    p.With(cx + b[0] * u, cy + b[1] * u, b[3], 1, [&] {
      p.Ellipse(0, 0, u * b[2], u * b[2] * 0.85);
      // Inside With the origin is the berry's centre, so the light is placed at (0, 0) and turns
      // together with the berry.
      Shade(p, 0, 0, u * b[2], Rgba::Hex(0xff3a4a), Rgba::Hex(0x7a0014));
      Highlight(p, -u * b[2] * 0.35, -u * b[2] * 0.3, u * b[2] * 0.25, u * b[2] * 0.15);
    });
  }
}

void Durian(Painter& p, double cx, double cy, double u) {
  cairo_new_path(p.Cr());
  const int spikes = 22;
  for (int i = 0; i < spikes * 2; ++i) {
    // The 44 corners, pi / 22 apart, make one full turn. Even ones reach 0.92 and odd ones 0.76,
    // which forms 22 spikes; x is narrowed by 0.86 to make the outline taller than wide.
    const double a = i * kPi / spikes;
    const double r = (i % 2 == 0) ? 0.92 : 0.76;
    const double x = cx + std::cos(a) * r * u * 0.86, y = cy + u * 0.06 + std::sin(a) * r * u;
    i == 0 ? cairo_move_to(p.Cr(), x, y) : cairo_line_to(p.Cr(), x, y);
  }
  cairo_close_path(p.Cr());
  Shade(p, cx, cy, u, Rgba::Hex(0xd8e86a), Rgba::Hex(0x6a8a1a));
  for (int i = 0; i < 12; ++i) {
    // Four columns and three rows, with i / 4 as integer division giving the row. Odd columns drop
    // by 0.1u: i = 5 is column 1 of the middle row, at x = -0.18u and y = 0.1u.
    const double x = cx + ((i % 4) - 1.5) * u * 0.36, y = cy + ((i / 4) - 1) * u * 0.42 + ((i % 2) ? u * 0.1 : 0);
    p.Polygon({{x, y - u * 0.12}, {x + u * 0.09, y + u * 0.06}, {x - u * 0.09, y + u * 0.06}});
    p.Fill(Rgba::Hex(0x8aa82a), true);
    p.Stroke(Rgba::Hex(0x4a6010), std::max(1.0, u * 0.02));
  }
  Stem(p, cx, cy - u * 0.74, cx + u * 0.06, cy - u * 0.98, u);
}

void Guava(Painter& p, double cx, double cy, double u) {
  // The whole fruit is moved up and right to leave room for the cut half, which overlaps it at the
  // lower left.
  p.Circle(cx + u * 0.12, cy - u * 0.08, u * 0.72);
  Shade(p, cx + u * 0.12, cy - u * 0.08, u * 0.72, Rgba::Hex(0xc8f06a), Rgba::Hex(0x5a9a20));
  // A cut half in front shows the pink flesh.
  p.Circle(cx - u * 0.22, cy + u * 0.28, u * 0.58);
  p.Fill(Rgba::Hex(0x8ad03a), true);
  p.Stroke(Rgba::Hex(0x2a5a10), Line(u));
  p.Circle(cx - u * 0.22, cy + u * 0.28, u * 0.5);
  p.FillRadial(cx - u * 0.22, cy + u * 0.28, u * 0.5, {{0, Rgba::Hex(0xffb0c0)}, {1, Rgba::Hex(0xff5a7a)}});
  for (int i = 0; i < 10; ++i) {
    // Ten seeds, 36 degrees apart, form a ring 0.22u from the centre of the cut face.
    const double a = i * 2 * kPi / 10;
    p.Circle(cx - u * 0.22 + std::cos(a) * u * 0.22, cy + u * 0.28 + std::sin(a) * u * 0.22, u * 0.045);
    p.Fill(Rgba::Hex(0xfff0c0));
  }
  Leaf(p, cx + u * 0.2, cy - u * 0.75, u * 0.55, -30);
}

void Lychee(Painter& p, double cx, double cy, double u) {
  p.Circle(cx, cy + u * 0.05, u * 0.8);
  Shade(p, cx, cy, u * 0.85, Rgba::Hex(0xff6a6a), Rgba::Hex(0x9a1020));
  for (int row = -3; row <= 3; ++row) {
    for (int col = -3; col <= 3; ++col) {
      // Odd rows shift by half a column. In C++ -3 % 2 is -1, which still counts as true, so rows
      // above the middle shift as well.
      const double x = cx + col * u * 0.22 + (row % 2 ? u * 0.11 : 0), y = cy + u * 0.05 + row * u * 0.2;
      // Skips bumps more than about 0.707u from the body's centre, since 0.707 squared is 0.5.
      // With their own 0.05u radius the rest end at about 0.757u, inside the 0.8u body.
      if ((x - cx) * (x - cx) + (y - cy - u * 0.05) * (y - cy - u * 0.05) > u * u * 0.5) continue;
      p.Circle(x, y, u * 0.05);
      p.Fill(Rgba::Hex(0x7a0010, 0.5));
    }
  }
  // Peeled at the front: white translucent flesh.
  p.Ellipse(cx + u * 0.2, cy + u * 0.25, u * 0.42, u * 0.38);
  p.FillRadial(cx + u * 0.2, cy + u * 0.25, u * 0.42, {{0, colours::White}, {1, Rgba::Hex(0xe8e0d8)}}, true, cx + u * 0.05, cy + u * 0.1);
  p.Stroke(Rgba::Hex(0x9a1020), Line(u));
  Stem(p, cx, cy - u * 0.74, cx + u * 0.05, cy - u * 0.98, u);
  Leaf(p, cx + u * 0.03, cy - u * 0.88, u * 0.5, -15);
}

void Lime(Painter& p, double cx, double cy, double u) {
  p.Circle(cx, cy, u * 0.88);
  p.Fill(Rgba::Hex(0x3aa020), true);
  p.Stroke(Rgba::Hex(0x1a5a10), Line(u));
  p.Circle(cx, cy, u * 0.78);
  p.Fill(Rgba::Hex(0xeaffc0));
  for (int i = 0; i < 8; ++i) {
    // Each segment gives up 0.06 radians at both ends of its 45 degree share, so strips of the
    // pale pith show between neighbours.
    const double a0 = i * 2 * kPi / 8 + 0.06, a1 = (i + 1) * 2 * kPi / 8 - 0.06;
    cairo_new_path(p.Cr());
    // The tip is moved 0.08u out along the middle of the segment, so the eight tips do not meet in
    // one point.
    cairo_move_to(p.Cr(), cx + std::cos((a0 + a1) / 2) * u * 0.08, cy + std::sin((a0 + a1) / 2) * u * 0.08);
    cairo_arc(p.Cr(), cx, cy, u * 0.7, a0, a1);
    cairo_close_path(p.Cr());
    p.FillRadial(cx, cy, u * 0.7, {{0, Rgba::Hex(0xd8ff9a)}, {1, Rgba::Hex(0x7ad62a)}});
  }
  Highlight(p, cx - u * 0.3, cy - u * 0.35, u * 0.2, u * 0.1);
}

void Pomegranate(Painter& p, double cx, double cy, double u) {
  // The crown goes first because the body hides its base: the crown ends at -0.55u, while the
  // body's top edge is at -0.68u.
  p.Polygon(At(cx, cy, u, {{-0.25, -0.55}, {-0.3, -0.9}, {-0.1, -0.72}, {0, -0.95}, {0.1, -0.72}, {0.3, -0.9}, {0.25, -0.55}}));
  p.Fill(Rgba::Hex(0xb01a2a), true);
  p.Stroke(Rgba::Hex(0x5a0010), Line(u));
  p.Circle(cx, cy + u * 0.12, u * 0.8);
  Shade(p, cx, cy + u * 0.1, u * 0.85, Rgba::Hex(0xff5a5a), Rgba::Hex(0x8a0018));
  Highlight(p, cx - u * 0.35, cy - u * 0.2, u * 0.2, u * 0.13);
  Seeds(p, At(cx, cy, u, {{0.25, 0.3}, {0.4, 0.45}, {0.15, 0.5}}), u * 0.06, u * 0.08, Rgba::Hex(0xffc0c8, 0.6));
}

void Papaya(Painter& p, double cx, double cy, double u) {
  // The fruit is drawn upright around the origin and turned as a whole by -30 degrees. That is why
  // At is given 0, 0 for the seeds here; using cx and cy would move them twice.
  p.With(cx, cy, -30, 1, [&] {
    p.Ellipse(0, 0, u * 0.55, u * 0.95);
    p.Fill(Rgba::Hex(0x8ad03a), true);
    p.Stroke(Rgba::Hex(0x2a5a10), Line(u));
    p.Ellipse(0, 0, u * 0.46, u * 0.86);
    p.FillRadial(0, 0, u * 0.9, {{0, Rgba::Hex(0xffc07a)}, {1, Rgba::Hex(0xff7a1a)}});
    p.Ellipse(0, u * 0.05, u * 0.2, u * 0.5);
    p.Fill(Rgba::Hex(0xd05a10));
    Seeds(p, At(0, 0, u, {{0, -0.3}, {-0.08, -0.1}, {0.08, 0.05}, {-0.06, 0.22}, {0.06, 0.38}, {0, 0.5}}), u * 0.07, u * 0.07, Rgba::Hex(0x1a1010));
  });
}

void Apricot(Painter& p, double cx, double cy, double u) {
  p.Circle(cx, cy + u * 0.05, u * 0.78);
  p.FillRadial(cx, cy, u * 0.95, {{0, Rgba::Hex(0xffe08a)}, {0.6, Rgba::Hex(0xffa63a)}, {1, Rgba::Hex(0xe06a10)}}, true, cx - u * 0.35, cy - u * 0.35);
  p.Stroke(Rgba::Hex(0x8a3a00), Line(u));
  cairo_new_path(p.Cr());
  // The crease starts at the point where the stem is attached and bows to the left, away from the
  // highlight.
  cairo_move_to(p.Cr(), cx + u * 0.05, cy - u * 0.7);
  cairo_curve_to(p.Cr(), cx - u * 0.25, cy - u * 0.2, cx - u * 0.2, cy + u * 0.4, cx + u * 0.05, cy + u * 0.8);
  p.Stroke(Rgba::Hex(0xd06a10, 0.6), u * 0.05);
  Highlight(p, cx + u * 0.3, cy - u * 0.3, u * 0.16, u * 0.2);
  Stem(p, cx + u * 0.05, cy - u * 0.7, cx + u * 0.15, cy - u * 0.92, u);
}

void Fig(Painter& p, double cx, double cy, double u) {
  p.SmoothClosed(At(cx, cy, u, {{0, -0.85}, {0.22, -0.55}, {0.7, -0.05}, {0.72, 0.5}, {0, 0.88}, {-0.72, 0.5}, {-0.7, -0.05}, {-0.22, -0.55}}));
  Shade(p, cx, cy + u * 0.2, u, Rgba::Hex(0xc07ad8), Rgba::Hex(0x4a1a5a));
  cairo_new_path(p.Cr());
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(p.Cr(), cx + i * u * 0.05, cy - u * 0.6);
    // Five ribs spread with the fruit's outline: the outermost starts 0.1u from the middle, is
    // pulled out towards 0.6u and ends at 0.36u. One stroke for the whole path keeps the lines
    // even where they crowd together at the neck.
    cairo_curve_to(p.Cr(), cx + i * u * 0.25, cy - u * 0.1, cx + i * u * 0.3, cy + u * 0.4, cx + i * u * 0.18, cy + u * 0.82);
  }
  p.Stroke(Rgba::Hex(0x3a0a4a, 0.35), u * 0.03);
  Highlight(p, cx - u * 0.35, cy + u * 0.05, u * 0.12, u * 0.22);
  Stem(p, cx, cy - u * 0.82, cx + u * 0.08, cy - u * 0.98, u);
}

void DragonFruit(Painter& p, double cx, double cy, double u) {
  p.Ellipse(cx, cy + u * 0.08, u * 0.68, u * 0.82);
  Shade(p, cx, cy, u * 0.9, Rgba::Hex(0xff7ac8), Rgba::Hex(0xc0106a));
  // Each row holds x and y in units of u and an angle in degrees. Mirrored pairs use 180 minus the
  // angle, such as -60 with 240 and -10 with 190; a new pair should do the same to stay
  // symmetrical.
  const double scales[][3] = {{-0.55, -0.45, -60}, {0.55, -0.45, 240}, {-0.7, 0.15, -10}, {0.7, 0.15, 190},
                              {-0.4, 0.65, 30},    {0.4, 0.65, 150},   {0, -0.72, -90},  {-0.15, 0.1, -80}, {0.2, 0.35, -100}};
  for (const auto& s : scales) {
    p.With(cx + s[0] * u, cy + s[1] * u, s[2], 1, [&] {
      cairo_new_path(p.Cr());
      // A scale points along x, from its base at -0.12u to its tip at 0.32u. The gradient follows
      // that line, so the base is pink and the tip green whatever the angle.
      cairo_move_to(p.Cr(), -u * 0.12, u * 0.08);
      cairo_curve_to(p.Cr(), u * 0.05, u * 0.02, u * 0.2, -u * 0.05, u * 0.32, 0);
      cairo_curve_to(p.Cr(), u * 0.2, u * 0.1, u * 0.05, u * 0.16, -u * 0.12, u * 0.08);
      cairo_close_path(p.Cr());
      p.FillLinear(-u * 0.12, 0, u * 0.32, 0, {{0, Rgba::Hex(0xff5ab0)}, {0.6, Rgba::Hex(0xb0e03a)}, {1, Rgba::Hex(0x4aa020)}}, true);
      p.Stroke(Rgba::Hex(0x7a0a40), std::max(1.0, u * 0.025));
    });
  }
  Highlight(p, cx - u * 0.3, cy - u * 0.25, u * 0.12, u * 0.18);
}

void Avocado(Painter& p, double cx, double cy, double u) {
  // Used twice, for the skin and, at 0.86 of the size, for the flesh. At the widest points that
  // leaves about 0.1u of skin (0.72u against 0.62u), so a change here alters both together.
  const Points outline = {{0, -0.85}, {0.32, -0.6}, {0.72, 0.15}, {0.58, 0.72}, {0, 0.92}, {-0.58, 0.72}, {-0.72, 0.15}, {-0.32, -0.6}};
  p.SmoothClosed(At(cx, cy, u, outline));
  p.Fill(Rgba::Hex(0x2a5a1a), true);
  p.Stroke(Rgba::Hex(0x10300a), Line(u));
  p.SmoothClosed(At(cx, cy + u * 0.03, u * 0.86, outline));
  p.FillRadial(cx, cy + u * 0.3, u * 0.9, {{0, Rgba::Hex(0xfaffb0)}, {0.6, Rgba::Hex(0xc8ea6a)}, {1, Rgba::Hex(0x7ab83a)}});
  p.Circle(cx, cy + u * 0.28, u * 0.32);
  Shade(p, cx, cy + u * 0.28, u * 0.32, Rgba::Hex(0xc0804a), Rgba::Hex(0x5a2a10));
  Highlight(p, cx - u * 0.1, cy + u * 0.16, u * 0.08, u * 0.06);
}

void Melon(Painter& p, double cx, double cy, double u) {
  p.Ellipse(cx, cy + u * 0.05, u * 0.9, u * 0.78);
  Shade(p, cx, cy, u, Rgba::Hex(0xf0ffa0), Rgba::Hex(0x9ab83a));
  // The net's lines run past the body on purpose and the clip trims them to it. As the clip uses
  // up the path, cairo_new_path then starts the net from nothing.
  cairo_save(p.Cr());
  p.Ellipse(cx, cy + u * 0.05, u * 0.9, u * 0.78);
  cairo_clip(p.Cr());
  cairo_new_path(p.Cr());
  for (int i = -5; i <= 5; ++i) {
    cairo_move_to(p.Cr(), cx + i * u * 0.22, cy - u);
    // The control points lie further out than the ends, 0.3 against 0.22 per step, so the lines
    // bulge sideways as if they ran around a ball.
    cairo_curve_to(p.Cr(), cx + i * u * 0.3, cy - u * 0.3, cx + i * u * 0.3, cy + u * 0.3, cx + i * u * 0.22, cy + u);
  }
  for (int j = -3; j <= 3; ++j) {
    cairo_move_to(p.Cr(), cx - u, cy + j * u * 0.25);
    cairo_line_to(p.Cr(), cx + u, cy + j * u * 0.25 + u * 0.05);
  }
  p.Stroke(Rgba::Hex(0xfffff0, 0.55), u * 0.03);
  cairo_restore(p.Cr());
  Highlight(p, cx - u * 0.4, cy - u * 0.3, u * 0.2, u * 0.13);
  Stem(p, cx, cy - u * 0.72, cx + u * 0.08, cy - u * 0.92, u);
}

void PassionFruit(Painter& p, double cx, double cy, double u) {
  p.Circle(cx, cy, u * 0.88);
  Shade(p, cx, cy, u, Rgba::Hex(0xa04aa8), Rgba::Hex(0x3a0a3a));
  p.Circle(cx, cy, u * 0.7);
  p.Fill(Rgba::Hex(0xfff0d0));
  p.Circle(cx, cy, u * 0.62);
  p.FillRadial(cx, cy, u * 0.62, {{0, Rgba::Hex(0xffe04a)}, {1, Rgba::Hex(0xffa000)}});
  for (int i = 0; i < 14; ++i) {
    // Distances cycle through 0.12, 0.23, 0.34 and 0.45 of u; with a seed radius of 0.06u the
    // outermost edge is at 0.51u, inside the 0.62u pulp.
    const double a = i * 2.3, r = u * (0.12 + (i % 4) * 0.11);
    p.Circle(cx + std::cos(a) * r, cy + std::sin(a) * r, u * 0.06);
    p.Fill(Rgba::Hex(0x1a1010));
  }
  Highlight(p, cx - u * 0.25, cy - u * 0.3, u * 0.15, u * 0.08);
}

using FruitDrawer = void (*)(Painter&, double, double, double);

// Built on the first call and shared afterwards. A new fruit needs a painter with this signature
// and a row here; without the row DrawFruit cannot find it.
const std::vector<std::pair<std::string, FruitDrawer>>& Fruits() {
  static const std::vector<std::pair<std::string, FruitDrawer>> fruits = {
      {"apple", Apple},           {"apricot", Apricot},     {"avocado", Avocado},         {"banana", Banana},
      {"blackberry", Blackberry}, {"blueberry", Blueberry}, {"cherry", Cherry},           {"coconut", Coconut},
      {"cranberry", Cranberry},   {"dragonfruit", DragonFruit}, {"durian", Durian},       {"fig", Fig},
      {"grape", Grape},           {"guava", Guava},         {"kiwi", Kiwi},               {"lemon", Lemon},
      {"lime", Lime},             {"lychee", Lychee},       {"mango", Mango},             {"melon", Melon},
      {"orange", Orange},         {"papaya", Papaya},       {"peach", Peach},             {"pear", Pear},
      {"pineapple", Pineapple},   {"strawberry", Strawberry}, {"watermelon", Watermelon}, {"plum", Plum},
      {"raspberry", Raspberry},   {"pomegranate", Pomegranate}, {"passionfruit", PassionFruit}};
  return fruits;
}

void FruitSprite(Painter& p, const SpriteEntry& e) {
  // The shorter side sets the scale and the centre comes from the full picture, so a fruit stays
  // whole and centred in a wide or tall sprite.
  const double s = std::min(p.Width(), p.Height());
  p.Shadow([&](Painter& sh) { sh.Ellipse(p.Width() / 2.0, p.Height() * 0.9, s * 0.3, s * 0.05); }, s * 0.03, 0, 0,
           colours::Black.WithAlpha(0.3));
  // Without an argument the sprite's own name picks the fruit, so such an entry has to be named
  // after a row in the table. On a 128 pixel square the size is 115.2 and u becomes 57.6.
  DrawFruit(p, e.Arg(0, e.name), p.Width() / 2.0, p.Height() / 2.0, s * 0.9);
}

}  // namespace

// The size is the full width of the fruit's area and is halved to give the painters their unit. An
// unknown name throws before painting starts; Render turns that error into one with the catalogue
// line, while other callers receive it as it is.
void DrawFruit(Painter& p, const std::string& name, double cx, double cy, double size) {
  for (const auto& [fruit, draw] : Fruits()) {
    if (fruit == name) {
      draw(p, cx, cy, size / 2);
      return;
    }
  }
  throw DrawerArgumentError("unknown fruit '" + name + "'");
}

// One drawer name covers the whole table, and the fruit is chosen per entry.
void RegisterFruitArt(DrawerRegistry& registry) { registry.Add("fruit", FruitSprite); }

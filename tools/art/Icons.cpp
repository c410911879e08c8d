/*
 * Draws one of a fixed set of single-colour icons, looked up by name. Glyph finds the drawing
 * function in the table held by Shapes and runs it twice through Painter::With: first in
 * translucent black, shifted a little right and down, as the drop, then in the wanted colour on
 * top. The drawing functions know nothing of position or size: they work around the origin, and
 * With maps their coordinates and line widths onto the canvas. Darker details are derived from the
 * colour passed in, so one function serves both passes.
 */
#include "Icons.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "DrawerRegistry.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Glyph shapes in a unit square from -1 to 1 (y down), painted in one colour.
using Shape = std::function<void(Painter&, const Rgba&)>;

// Adds a separate segment without clearing the path, so a caller starts a new path, adds several
// lines and strokes them all at once.
void Line(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
}

void Gear(Painter& p, const Rgba& c) {
  cairo_t* cr = p.Cr();
  cairo_new_path(cr);
  const int teeth = 8;
  // Walks 32 points, four to a tooth: two on the outer radius, then two in the gap. The step is
  // 11.25 degrees and the half-step offset puts points 0 and 1 at -5.625 and 5.625 degrees, so the
  // first tooth is centred on the x axis.
  for (int i = 0; i < teeth * 4; ++i) {
    const double a = (i - 0.5) * 2 * kPi / (teeth * 4);
    const double r = (i % 4 == 0 || i % 4 == 1) ? 0.98 : 0.72;
    i == 0 ? cairo_move_to(cr, r * std::cos(a), r * std::sin(a)) : cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
  }
  cairo_close_path(cr);
  // Without a new sub-path, cairo_arc would draw a line from the outline to the start of the hole.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 0.32, 0, 2 * kPi);
  // Outline and hole run in the same direction, so the default winding rule would fill the hole.
  p.FillEvenOdd(c);
}

void Phone(Painter& p, const Rgba& c) {
  cairo_t* cr = p.Cr();
  // The body must come first, because RoundedRect clears the path. Screen and button are then
  // added as holes; they must not overlap, since even-odd would fill the shared area again. The
  // screen ends at y 0.55 and the button starts at 0.65.
  p.RoundedRect(-0.55, -0.95, 1.1, 1.9, 0.22);
  cairo_new_sub_path(cr);
  cairo_rectangle(cr, -0.42, -0.7, 0.84, 1.25);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0.75, 0.1, 0, 2 * kPi);
  p.FillEvenOdd(c);
}

void Bulb(Painter& p, const Rgba& c) {
  cairo_t* cr = p.Cr();
  cairo_new_path(cr);
  // Runs from 144 to 396 degrees, which passes over the top because y points down. The open bottom
  // is closed by the lines of the neck.
  cairo_arc(cr, 0, -0.2, 0.55, kPi * 0.8, kPi * 2.2);
  cairo_line_to(cr, 0.28, 0.48);
  cairo_line_to(cr, -0.28, 0.48);
  cairo_close_path(cr);
  p.Fill(c);
  p.RoundedRect(-0.3, 0.56, 0.6, 0.14, 0.06);
  p.Fill(c);
  p.RoundedRect(-0.22, 0.76, 0.44, 0.14, 0.06);
  p.Fill(c);
  cairo_new_path(cr);
  // Five rays from 180 to 360 degrees in steps of 45, around the centre of the glass at y -0.2.
  // They start at radius 0.72, clear of the glass at 0.55.
  for (int i = 0; i < 5; ++i) {
    const double a = kPi + i * kPi / 4;
    Line(cr, 0.72 * std::cos(a), -0.2 + 0.72 * std::sin(a), 0.92 * std::cos(a), -0.2 + 0.92 * std::sin(a));
  }
  p.Stroke(c, 0.12);
}

void Broom(Painter& p, const Rgba& c) {
  cairo_t* cr = p.Cr();
  cairo_new_path(cr);
  Line(cr, 0.75, -0.9, 0.05, 0.05);
  p.Stroke(c, 0.18);
  p.Polygon({{-0.05, -0.12}, {0.32, 0.22}, {0.05, 0.95}, {-0.9, 0.55}});
  p.Fill(c);
  cairo_new_path(cr);
  // The zero factors give all three lines the same start, (-0.1, 0.2); only the ends spread, from
  // (-0.37, 0.70) to (-0.01, 0.86).
  for (int i = 1; i < 4; ++i) Line(cr, -0.1 + i * 0.0, 0.2 + i * 0.0, -0.55 + i * 0.18, 0.62 + i * 0.08);
  // The alpha is a share of c.a, so the lines stay fainter than the head in the drop pass too:
  // 0.28 becomes 0.168.
  p.Stroke(c.Shade(-0.35).WithAlpha(c.a * 0.6), 0.06);
}

void Speaker(Painter& p, const Rgba& c) {
  cairo_t* cr = p.Cr();
  p.Polygon({{-0.9, -0.3}, {-0.45, -0.3}, {0.05, -0.75}, {0.05, 0.75}, {-0.45, 0.3}, {-0.9, 0.3}});
  p.Fill(c);
  cairo_new_path(cr);
  cairo_arc(cr, 0.05, 0, 0.4, -kPi / 4, kPi / 4);
  // Keeps the two sound waves from being joined by a line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0.05, 0, 0.72, -kPi / 4, kPi / 4);
  p.Stroke(c, 0.13);
}

// Two eighth notes joined by a beam.
void Music(Painter& p, const Rgba& c) {
  cairo_t* cr = p.Cr();
  for (double x : {-0.5, 0.45}) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x - 0.12, 0.55);
    // Flattens the note head only. Points already added keep their place after the restore,
    // because cairo_save does not cover the path.
    cairo_scale(cr, 1.0, 0.75);
    cairo_arc(cr, 0, 0, 0.26, 0, 2 * kPi);
    cairo_restore(cr);
    p.Fill(c);
    // Needs no new path, as the fill before it has consumed the head.
    cairo_rectangle(cr, x + 0.04, -0.6, 0.12, 1.15);
    p.Fill(c);
  }
  // The beam spans the outer edges of both stems: -0.5 + 0.04 = -0.46 on the left and 0.45 + 0.16
  // = 0.61 on the right. Moving the notes means moving these corners.
  p.Polygon({{-0.46, -0.6}, {0.61, -0.82}, {0.61, -0.56}, {-0.46, -0.34}});
  p.Fill(c);
}

void Vibrate(Painter& p, const Rgba& c) {
  cairo_t* cr = p.Cr();
  cairo_save(cr);
  // Shrinks the phone's half width from 0.55 to about 0.41, which leaves room for the zigzags
  // starting at 0.62.
  cairo_scale(cr, 0.75, 0.8);
  Phone(p, c);
  cairo_restore(cr);
  cairo_new_path(cr);
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, side * 0.62, -0.5);
    cairo_line_to(cr, side * 0.78, -0.25);
    cairo_line_to(cr, side * 0.62, 0);
    cairo_line_to(cr, side * 0.78, 0.25);
    cairo_line_to(cr, side * 0.62, 0.5);
  }
  p.Stroke(c, 0.1);
}

void Shield(Painter& p, const Rgba& c) {
  cairo_t* cr = p.Cr();
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -0.95);
  // The right side is drawn downwards and the left side back up with mirrored x values, so a
  // changed control point needs its twin changed as well.
  cairo_curve_to(cr, 0.35, -0.72, 0.6, -0.7, 0.8, -0.7);
  cairo_curve_to(cr, 0.8, 0.1, 0.5, 0.65, 0, 0.95);
  cairo_curve_to(cr, -0.5, 0.65, -0.8, 0.1, -0.8, -0.7);
  cairo_curve_to(cr, -0.6, -0.7, -0.35, -0.72, 0, -0.95);
  cairo_close_path(cr);
  p.Fill(c);
  cairo_new_path(cr);
  cairo_move_to(cr, -0.35, 0.0);
  cairo_line_to(cr, -0.08, 0.28);
  cairo_line_to(cr, 0.4, -0.25);
  p.Stroke(c.Shade(-0.5), 0.16);
}

void Document(Painter& p, const Rgba& c) {
  cairo_t* cr = p.Cr();
  p.Polygon({{-0.65, -0.95}, {0.3, -0.95}, {0.7, -0.55}, {0.7, 0.95}, {-0.65, 0.95}});
  p.Fill(c);
  // The fold lies inside the page, against the corner that the page outline cuts off.
  p.Polygon({{0.3, -0.95}, {0.3, -0.55}, {0.7, -0.55}});
  p.Fill(c.Shade(-0.25));
  cairo_new_path(cr);
  for (int i = 0; i < 4; ++i) Line(cr, -0.4, -0.3 + i * 0.3, 0.45, -0.3 + i * 0.3);
  p.Stroke(c.Shade(-0.45), 0.1);
}

void Book(Painter& p, const Rgba& c) {
  cairo_t* cr = p.Cr();
  p.Polygon({{-0.95, -0.6}, {-0.05, -0.45}, {-0.05, 0.85}, {-0.95, 0.7}});
  p.Fill(c);
  // Mirrors the left page; the gap from -0.05 to 0.05 between them reads as the spine.
  p.Polygon({{0.95, -0.6}, {0.05, -0.45}, {0.05, 0.85}, {0.95, 0.7}});
  p.Fill(c);
  cairo_new_path(cr);
  for (int i = 0; i < 3; ++i) {
    Line(cr, -0.78, -0.3 + i * 0.28, -0.22, -0.2 + i * 0.28);
    Line(cr, 0.78, -0.3 + i * 0.28, 0.22, -0.2 + i * 0.28);
  }
  p.Stroke(c.Shade(-0.4), 0.07);
}

void Hand(Painter& p, const Rgba& c) {
  // A pointing hand: the index finger up on the left, the other fingers curled beside it.
  p.RoundedRect(-0.42, -0.98, 0.34, 1.1, 0.17);
  p.Fill(c);
  p.RoundedRect(-0.5, -0.18, 1.15, 1.08, 0.3);
  p.Fill(c);
  for (int i = 0; i < 3; ++i) {
    p.Circle(-0.0 + i * 0.24, -0.14, 0.14);
    p.Fill(c);
  }
  // The thumb is built and filled inside With, so its rectangle is tilted 35 degrees anticlockwise
  // about (-0.55, 0.25).
  p.With(-0.55, 0.25, -35, 1, [&] {
    p.RoundedRect(-0.18, -0.2, 0.36, 0.55, 0.17);
    p.Fill(c);
  });
  cairo_new_path(p.Cr());
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(p.Cr(), 0.12 + i * 0.24 - 0.12, -0.05);
    cairo_line_to(p.Cr(), 0.12 + i * 0.24 - 0.12, 0.25);
  }
  p.Stroke(c.Shade(-0.35).WithAlpha(c.a), 0.06);
}

void StarShape(Painter& p, const Rgba& c) {
  p.Star(0, 0.06, 0.98, 0.45, 5);
  p.Fill(c);
}

void User(Painter& p, const Rgba& c) {
  p.Circle(0, -0.42, 0.4);
  p.Fill(c);
  cairo_new_path(p.Cr());
  // The upper half of a circle, closed by a flat base at y 0.95. Its top at 0.1 leaves a small gap
  // below the head, which ends at -0.02.
  cairo_arc(p.Cr(), 0, 0.95, 0.85, kPi, 2 * kPi);
  cairo_close_path(p.Cr());
  p.Fill(c);
}

void Clock(Painter& p, const Rgba& c) {
  p.Circle(0, 0, 0.85);
  p.Stroke(c, 0.18);
  cairo_new_path(p.Cr());
  Line(p.Cr(), 0, 0, 0, -0.55);
  Line(p.Cr(), 0, 0, 0.4, 0.18);
  p.Stroke(c, 0.15);
}

void Play(Painter& p, const Rgba& c) {
  p.Polygon({{-0.5, -0.8}, {0.85, 0}, {-0.5, 0.8}});
  p.Fill(c);
}

void Video(Painter& p, const Rgba& c) {
  p.RoundedRect(-0.95, -0.55, 1.3, 1.1, 0.22);
  p.Fill(c);
  p.Polygon({{0.4, -0.1}, {0.95, -0.5}, {0.95, 0.5}, {0.4, 0.1}});
  p.Fill(c);
  p.Polygon({{-0.55, -0.28}, {0.05, 0}, {-0.55, 0.28}});
  p.Fill(c.Shade(-0.55));
}

void Cross(Painter& p, const Rgba& c) {
  cairo_new_path(p.Cr());
  Line(p.Cr(), -0.6, -0.6, 0.6, 0.6);
  Line(p.Cr(), 0.6, -0.6, -0.6, 0.6);
  // One stroke for both bars keeps the crossing even in the translucent drop; two strokes would
  // darken it.
  p.Stroke(c, 0.32);
}

void Check(Painter& p, const Rgba& c) {
  cairo_new_path(p.Cr());
  cairo_move_to(p.Cr(), -0.7, 0.0);
  cairo_line_to(p.Cr(), -0.2, 0.5);
  cairo_line_to(p.Cr(), 0.75, -0.55);
  p.Stroke(c, 0.3);
}

void Lock(Painter& p, const Rgba& c) {
  p.RoundedRect(-0.7, -0.15, 1.4, 1.05, 0.2);
  p.Fill(c);
  cairo_new_path(p.Cr());
  cairo_arc(p.Cr(), 0, -0.3, 0.42, kPi, 2 * kPi);
  // The arc ends on the right, so that leg continues it, while the left leg is a separate piece
  // meeting the arc's start. Both reach y -0.1, just inside the body, whose top is at -0.15.
  cairo_line_to(p.Cr(), 0.42, -0.1);
  cairo_move_to(p.Cr(), -0.42, -0.1);
  cairo_line_to(p.Cr(), -0.42, -0.3);
  p.Stroke(c, 0.2);
  p.Circle(0, 0.3, 0.14);
  p.Fill(c.Shade(-0.5));
}

void Gift(Painter& p, const Rgba& c) {
  p.RoundedRect(-0.85, -0.35, 1.7, 0.4, 0.08);
  p.Fill(c);
  p.RoundedRect(-0.72, 0.1, 1.44, 0.85, 0.08);
  p.Fill(c);
  // The ribbon runs from the top of the lid to the bottom of the box at 0.95, bridging the gap
  // between them.
  cairo_rectangle(p.Cr(), -0.12, -0.35, 0.24, 1.3);
  p.Fill(c.Shade(-0.4));
  cairo_new_path(p.Cr());
  cairo_move_to(p.Cr(), 0, -0.38);
  cairo_curve_to(p.Cr(), -0.3, -0.95, -0.8, -0.7, -0.4, -0.4);
  cairo_move_to(p.Cr(), 0, -0.38);
  cairo_curve_to(p.Cr(), 0.3, -0.95, 0.8, -0.7, 0.4, -0.4);
  p.Stroke(c, 0.16);
}

void List(Painter& p, const Rgba& c) {
  for (int i = 0; i < 3; ++i) {
    p.Circle(-0.7, -0.55 + i * 0.55, 0.14);
    p.Fill(c);
    // The bar is 0.2 high and starts 0.1 above the dot's centre, so both share one middle line.
    p.RoundedRect(-0.4, -0.65 + i * 0.55, 1.3, 0.2, 0.1);
    p.Fill(c);
  }
}

void Door(Painter& p, const Rgba& c) {
  p.Polygon({{-0.7, -0.9}, {0.2, -0.9}, {0.2, 0.9}, {-0.7, 0.9}});
  p.Stroke(c, 0.16);
  p.Polygon({{-0.7, -0.9}, {-0.1, -0.7}, {-0.1, 0.95}, {-0.7, 0.9}});
  p.Fill(c);
  cairo_new_path(p.Cr());
  Line(p.Cr(), 0.05, 0, 0.85, 0);
  Line(p.Cr(), 0.6, -0.25, 0.85, 0);
  Line(p.Cr(), 0.6, 0.25, 0.85, 0);
  p.Stroke(c, 0.15);
}

void Mail(Painter& p, const Rgba& c) {
  p.RoundedRect(-0.9, -0.6, 1.8, 1.2, 0.15);
  p.Fill(c);
  cairo_new_path(p.Cr());
  cairo_move_to(p.Cr(), -0.8, -0.5);
  cairo_line_to(p.Cr(), 0, 0.1);
  cairo_line_to(p.Cr(), 0.8, -0.5);
  p.Stroke(c.Shade(-0.45), 0.1);
}

void Refresh(Painter& p, const Rgba& c) {
  cairo_new_path(p.Cr());
  // Sweeps from -63 to 234 degrees, leaving a gap of 63 degrees near the top. The arrowhead is
  // placed on the arc's starting point, so both use the same angle and radius.
  cairo_arc(p.Cr(), 0, 0, 0.68, -kPi * 0.35, kPi * 1.3);
  p.Stroke(c, 0.22);
  const double a = -kPi * 0.35;
  const double x = 0.68 * std::cos(a), y = 0.68 * std::sin(a);
  p.Polygon({{x - 0.35, y - 0.12}, {x + 0.3, y - 0.3}, {x + 0.1, y + 0.35}});
  p.Fill(c);
}

void Plus(Painter& p, const Rgba& c) {
  cairo_new_path(p.Cr());
  Line(p.Cr(), -0.7, 0, 0.7, 0);
  Line(p.Cr(), 0, -0.7, 0, 0.7);
  p.Stroke(c, 0.34);
}

void Glyphs(Painter& p, const Rgba& c, const char* text) {
  // The outline width is 0, so the second colour is not used. The font size is in shape units and
  // grows with the icon.
  p.Text(text, 0, 0, 1.7, c, c, 0);
}

// Built on the first call and kept. std::less<> lets find take a string_view without making a
// std::string.
const std::map<std::string, Shape, std::less<>>& Shapes() {
  static const std::map<std::string, Shape, std::less<>> shapes = {
      {"gear", Gear},
      {"phone", Phone},
      {"bulb", Bulb},
      {"broom", Broom},
      {"speaker", Speaker},
      {"vibrate", Vibrate},
      {"music", Music},
      {"shield", Shield},
      {"document", Document},
      {"book", Book},
      {"hand", Hand},
      {"star", StarShape},
      {"user", User},
      {"clock", Clock},
      {"play", Play},
      {"video", Video},
      {"cross", Cross},
      {"check", Check},
      {"lock", Lock},
      {"gift", Gift},
      {"list", List},
      {"door", Door},
      {"mail", Mail},
      {"refresh", Refresh},
      {"plus", Plus},
      {"question", [](Painter& p, const Rgba& c) { Glyphs(p, c, "?"); }},
      {"info", [](Painter& p, const Rgba& c) { Glyphs(p, c, "i"); }},
  };
  return shapes;
}

}  // namespace

void Glyph(Painter& p, std::string_view name, double cx, double cy, double size, const Rgba& colour) {
  const auto found = Shapes().find(name);
  // Thrown before any drawing starts, so the canvas and cairo's state are unchanged on failure.
  if (found == Shapes().end()) throw DrawerArgumentError("unknown icon '" + std::string(name) + "'");
  // The shapes reach about 1 unit each way, hence half the size: a 40 wide icon at x 100 has scale
  // 20 and runs from 80 to 120.
  const double scale = size / 2;
  // The offsets are applied before the scaling, so they are in the caller's units: 1.2 right and 2
  // down for size 40.
  p.With(cx + size * 0.03, cy + size * 0.05, 0, scale, [&] { found->second(p, colours::Black.WithAlpha(0.28)); });
  p.With(cx, cy, 0, scale, [&] { found->second(p, colour); });
}

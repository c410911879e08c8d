/*
 * Wraps a cairo context with path builders, fills and strokes, and composes them into shaded
 * pictures such as buttons, coins and banknotes. The basic builders replace the current path, and
 * a fill or stroke then paints and consumes it unless keep is set, so each path has to be painted
 * before the next is built. The larger pictures are stacks of such steps, where later layers cover
 * earlier ones. Coordinates pass through the context's current transform, which With changes for
 * the length of a callback; Shadow's blur and offset are the exception and count in device pixels.
 */
#include "Painter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "BoxBlur.h"
#include "FontCheck.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

double Radians(double degrees) { return degrees * kPi / 180.0; }

void AddStop(cairo_pattern_t* pattern, double at, const Rgba& c) {
  cairo_pattern_add_color_stop_rgba(pattern, at, c.r, c.g, c.b, c.a);
}

// Takes over the caller's reference to the pattern, which must not be used afterwards. The context
// keeps its own reference while the pattern is its source.
void PaintWith(cairo_t* cr, cairo_pattern_t* pattern, bool keep) {
  cairo_set_source(cr, pattern);
  keep ? cairo_fill_preserve(cr) : cairo_fill(cr);
  cairo_pattern_destroy(pattern);
}

}  // namespace

Painter::Painter(cairo_t* cr, int width, int height) : cr_(cr), width_(width), height_(height) {
  // Fixed font settings, so the user's fontconfig preferences never change the output.
  cairo_select_font_face(cr_, kArtFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  // Unrounded metrics let text widths scale evenly with font size, which the shrinking in TextPath
  // depends on.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr_, options);
  cairo_font_options_destroy(options);
  // Round joins and caps apply to later strokes, including text outlines and open icon lines,
  // unless a caller changes them.
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

void Painter::RoundedRect(double x, double y, double w, double h, double radius) {
  // Keeps the corners from overlapping: a 10 by 4 box with radius 5 gets radius 2 and becomes a
  // pill. A negative radius becomes 0, giving square corners.
  const double r = std::max(0.0, std::min({radius, w / 2, h / 2}));
  cairo_new_path(cr_);
  cairo_new_sub_path(cr_);
  // Corners go clockwise from the top right. cairo_arc joins each one to the previous point with a
  // line, which draws the straight sides.
  cairo_arc(cr_, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr_, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr_, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr_, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr_);
}

void Painter::Circle(double cx, double cy, double r) {
  cairo_new_path(cr_);
  cairo_arc(cr_, cx, cy, r, 0, 2 * kPi);
  cairo_close_path(cr_);
}

void Painter::Ellipse(double cx, double cy, double rx, double ry) {
  cairo_new_path(cr_);
  cairo_save(cr_);
  cairo_translate(cr_, cx, cy);
  // Stretches a unit circle. The scale is undone before painting, so a later stroke has even width
  // all round. Neither rx nor ry may be 0, as cairo rejects such a scale and puts the context in
  // an error state.
  cairo_scale(cr_, rx, ry);
  cairo_arc(cr_, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr_);
  cairo_close_path(cr_);
}

void Painter::Star(double cx, double cy, double outer, double inner, int points, double rotationDeg) {
  cairo_new_path(cr_);
  for (int i = 0; i < points * 2; ++i) {
    // Tips and notches alternate, 180 / points degrees apart: 36 for a five-pointed star. The -90
    // puts the first tip straight up when rotationDeg is 0.
    const double angle = Radians(rotationDeg - 90 + i * 180.0 / points);
    const double r = (i % 2 == 0) ? outer : inner;
    const double x = cx + r * std::cos(angle);
    const double y = cy + r * std::sin(angle);
    i == 0 ? cairo_move_to(cr_, x, y) : cairo_line_to(cr_, x, y);
  }
  cairo_close_path(cr_);
}

// An empty list leaves an empty path, so a following fill or stroke paints nothing.
void Painter::Polygon(const std::vector<std::pair<double, double>>& points) {
  cairo_new_path(cr_);
  for (size_t i = 0; i < points.size(); ++i) {
    i == 0 ? cairo_move_to(cr_, points[i].first, points[i].second)
           : cairo_line_to(cr_, points[i].first, points[i].second);
  }
  cairo_close_path(cr_);
}

void Painter::SmoothClosed(const std::vector<std::pair<double, double>>& p) {
  cairo_new_path(cr_);
  const size_t n = p.size();
  // Fewer than three points leave the path empty, not holding the previous shape.
  if (n < 3) return;
  cairo_move_to(cr_, p[0].first, p[0].second);
  for (size_t i = 0; i < n; ++i) {
    // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero at the first
    // point.
    const auto& p0 = p[(i + n - 1) % n];
    const auto& p1 = p[i];
    const auto& p2 = p[(i + 1) % n];
    const auto& p3 = p[(i + 2) % n];
    // A closed Catmull-Rom curve written as Bezier pieces: it passes through every point, and the
    // direction at each follows the line between its neighbours. For x values 0, 6, 12, 18 the
    // piece from 6 to 12 gets control points 6 + 12 / 6 = 8 and 12 - 12 / 6 = 10.
    cairo_curve_to(cr_, p1.first + (p2.first - p0.first) / 6, p1.second + (p2.second - p0.second) / 6,
                   p2.first - (p3.first - p1.first) / 6, p2.second - (p3.second - p1.second) / 6, p2.first,
                   p2.second);
  }
  cairo_close_path(cr_);
}

// With keep set the path survives, so the same shape can be stroked next without building it
// again.
void Painter::Fill(const Rgba& c, bool keep) {
  cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
  keep ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
}

void Painter::FillEvenOdd(const Rgba& c) {
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
  Fill(c);
  // The winding rule is put back because the other fills take whatever rule the context holds.
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
}

void Painter::FillVertical(const Rgba& top, const Rgba& bottom, double y0, double y1, bool keep) {
  // Above y0 and below y1 the end colours simply continue, so the range may be shorter than the
  // shape.
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
  AddStop(pattern, 0, top);
  AddStop(pattern, 1, bottom);
  PaintWith(cr_, pattern, keep);
}

void Painter::FillLinear(double x0, double y0, double x1, double y1, std::initializer_list<GradientStop> stops,
                         bool keep) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
  for (const auto& stop : stops) AddStop(pattern, stop.at, stop.colour);
  PaintWith(cr_, pattern, keep);
}

void Painter::FillRadial(double cx, double cy, double r, std::initializer_list<GradientStop> stops, bool keep,
                         double fx, double fy) {
  // A focus coordinate below -1e8 counts as not given and falls back to the centre. Otherwise the
  // first colour sits at the focus and the last on the circle of radius r.
  if (fx < -1e8) fx = cx;
  if (fy < -1e8) fy = cy;
  cairo_pattern_t* pattern = cairo_pattern_create_radial(fx, fy, 0, cx, cy, r);
  for (const auto& stop : stops) AddStop(pattern, stop.at, stop.colour);
  PaintWith(cr_, pattern, keep);
}

void Painter::Stroke(const Rgba& c, double width, bool keep) {
  cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
  // The width is in the units of the transform in force now: 0.12 under a scale of 20 paints 2.4
  // units wide.
  cairo_set_line_width(cr_, width);
  keep ? cairo_stroke_preserve(cr_) : cairo_stroke(cr_);
}

// Paints a blurred silhouette of a shape. The callback must build its path on the Painter it
// receives, and leave it unpainted, since the fill happens here. The path and transform of the
// main context stay as they were.
void Painter::Shadow(const std::function<void(Painter&)>& shape, double blur, double dx, double dy,
                     const Rgba& colour) {
  // The mask is as large as the canvas, so each shadow costs a full-canvas blur, and parts of the
  // shape outside the canvas cast none.
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width_, height_);
  cairo_t* maskCr = cairo_create(mask);
  cairo_matrix_t matrix;
  cairo_get_matrix(cr_, &matrix);
  // Copying the transform makes the silhouette land exactly where the shape itself will be drawn,
  // tilt and scale included.
  cairo_set_matrix(maskCr, &matrix);
  Painter maskPainter(maskCr, width_, height_);
  shape(maskPainter);
  cairo_set_source_rgba(maskCr, 0, 0, 0, 1);
  cairo_fill(maskCr);
  // Drawing has to be finished before the blur works on the mask; maskPainter must not be used
  // from here on.
  cairo_destroy(maskCr);
  BoxBlurAlpha(mask, static_cast<int>(std::lround(blur)));

  cairo_save(cr_);
  // The mask is already in device pixels, so the transform must not apply twice. This also makes
  // dx and dy device offsets: the shadow of a tilted shape still falls straight down the canvas.
  cairo_identity_matrix(cr_);
  cairo_set_source_rgba(cr_, colour.r, colour.g, colour.b, colour.a);
  cairo_mask_surface(cr_, mask, dx, dy);
  cairo_restore(cr_);
  cairo_surface_destroy(mask);
}

void Painter::Glow(double cx, double cy, double r, const Rgba& c) {
  Circle(cx, cy, r);
  // The last stop is the same colour at zero alpha, so the glow fades out without a visible edge
  // at r.
  FillRadial(cx, cy, r, {{0, c}, {0.35, c.WithAlpha(c.a * 0.55)}, {0.7, c.WithAlpha(c.a * 0.15)}, {1, c.WithAlpha(0)}});
}

void Painter::Gloss(double x, double y, double w, double h, double radius, double strength) {
  const double inset = std::max(2.0, std::min(w, h) * 0.06);
  // Covers roughly the upper half, inset by 6 percent of the shorter side but at least 2. For a
  // 200 by 100 box the inset is 6 and the sheen runs from 6 to 54, the last 4 at the faintest
  // alpha.
  RoundedRect(x + inset, y + inset, w - 2 * inset, h * 0.48, std::max(0.0, radius - inset));
  FillVertical(colours::White.WithAlpha(strength), colours::White.WithAlpha(0.04), y + inset, y + h * 0.5);
}

void Painter::GlossyBox(double x, double y, double w, double h, double radius, const Rgba& top,
                        const Rgba& bottom, const Rgba& outline, double outlineWidth, bool withShadow) {
  if (withShadow) {
    // Must come first, so that the box hides all but the part of the shadow that sticks out.
    Shadow([&](Painter& p) { p.RoundedRect(x, y, w, h, radius); }, std::max(4.0, h * 0.08), 0, h * 0.05,
           colours::Black.WithAlpha(0.35));
  }
  // The darker lip under the face gives buttons their depth.
  const double lip = std::max(2.0, h * 0.07);
  RoundedRect(x, y, w, h, radius);
  Fill(bottom.Shade(-0.35));
  RoundedRect(x, y, w, h - lip, radius);
  FillVertical(top, bottom, y, y + h - lip);
  RoundedRect(x + outlineWidth * 0.9, y + outlineWidth * 0.9, w - outlineWidth * 1.8, h - lip - outlineWidth * 1.8,
              std::max(0.0, radius - outlineWidth));
  Stroke(top.Shade(0.45).WithAlpha(0.8), std::max(1.0, outlineWidth * 0.6));
  Gloss(x, y, w, h - lip, radius, 0.45);
  if (outlineWidth > 0) {
    // Moved in by half its width, so the stroke stays within the box, and with the radius reduced
    // to match. It uses the full height and so encloses the lip too.
    RoundedRect(x + outlineWidth / 2, y + outlineWidth / 2, w - outlineWidth, h - outlineWidth,
                std::max(0.0, radius - outlineWidth / 2));
    Stroke(outline, outlineWidth);
  }
}

void Painter::Coin(double cx, double cy, double r, std::string_view symbol) {
  Shadow([&](Painter& p) { p.Circle(cx, cy, r); }, r * 0.12, 0, r * 0.08, colours::Black.WithAlpha(0.35));
  // Edge and rim.
  Circle(cx, cy, r);
  Fill(colours::GoldDark.Shade(-0.2));
  // Slightly smaller and higher than the edge circle, so most of the dark edge shows at the
  // bottom, like the coin's thickness.
  Circle(cx, cy - r * 0.03, r * 0.96);
  FillLinear(cx - r, cy - r, cx + r, cy + r,
             {{0, colours::GoldLight}, {0.45, colours::Gold}, {1, colours::GoldDark}});
  // Sunken face: the gradient runs the other way, which reads as an embossed rim.
  Circle(cx, cy - r * 0.03, r * 0.76);
  FillLinear(cx - r, cy - r, cx + r, cy + r,
             {{0, colours::GoldDark.Shade(0.1)}, {0.5, colours::Gold}, {1, colours::GoldLight}});
  Circle(cx, cy - r * 0.03, r * 0.76);
  Stroke(colours::GoldDark.Shade(-0.1).WithAlpha(0.8), std::max(1.0, r * 0.05));
  // Ridges on the rim.
  for (int i = 0; i < 24; ++i) {
    const double angle = i * 2 * kPi / 24;
    cairo_new_path(cr_);
    cairo_move_to(cr_, cx + std::cos(angle) * r * 0.8, cy - r * 0.03 + std::sin(angle) * r * 0.8);
    cairo_line_to(cr_, cx + std::cos(angle) * r * 0.9, cy - r * 0.03 + std::sin(angle) * r * 0.9);
    // The minimum width keeps ridges visible on small coins, where the proportional width would be
    // too thin.
    Stroke(colours::GoldLight.WithAlpha(0.55), std::max(0.8, r * 0.035));
  }
  // Raised symbol: a dark cast below right, then the face with a light edge above left.
  const double size = r * 1.05;
  Text(symbol, cx + r * 0.05, cy + r * 0.03, size, Rgba::Hex(0x9a5200), Rgba::Hex(0x9a5200), r * 0.03);
  Text(symbol, cx - r * 0.02, cy - r * 0.06, size, colours::GoldLight.Shade(0.5), colours::GoldLight.Shade(0.5), r * 0.02);
  TextGradient(symbol, cx, cy - r * 0.04, size, Rgba::Hex(0xffe566), Rgba::Hex(0xf29a00), colours::GoldDark, 0);
  // Sheen.
  Ellipse(cx - r * 0.25, cy - r * 0.45, r * 0.5, r * 0.26);
  FillRadial(cx - r * 0.25, cy - r * 0.45, r * 0.5, {{0, colours::White.WithAlpha(0.75)}, {1, colours::White.WithAlpha(0)}});
  // Drawn last to cover the edges of the layers. For r = 10 the circle has radius 9.5 and a stroke
  // of 1, ending exactly on r.
  Circle(cx, cy, r - std::max(0.5, r * 0.02));
  Stroke(Rgba::Hex(0x8a4300), std::max(1.0, r * 0.05));
}

void Painter::DollarNote(double cx, double cy, double w, double h, double angleDeg) {
  With(cx, cy, angleDeg, 1, [&] {
    // With has moved the origin to the middle of the note, so everything inside is laid out around
    // (0, 0) and tilts together.
    const double x = -w / 2, y = -h / 2, r = h * 0.08;
    Shadow([&](Painter& p) { p.RoundedRect(x, y, w, h, r); }, h * 0.1, 0, h * 0.06, colours::Black.WithAlpha(0.3));
    RoundedRect(x, y, w, h, r);
    FillVertical(Rgba::Hex(0x9df29a), Rgba::Hex(0x3fae4c), y, y + h);
    RoundedRect(x + h * 0.09, y + h * 0.09, w - h * 0.18, h - h * 0.18, r * 0.6);
    Stroke(Rgba::Hex(0x1f7a33).WithAlpha(0.7), std::max(1.0, h * 0.04));
    // Guilloche lines.
    for (int i = 1; i < 4; ++i) {
      cairo_new_path(cr_);
      const double yy = y + h * (0.2 + i * 0.15);
      cairo_move_to(cr_, x + w * 0.12, yy);
      cairo_curve_to(cr_, x + w * 0.3, yy - h * 0.12, x + w * 0.7, yy + h * 0.12, x + w * 0.88, yy);
      Stroke(Rgba::Hex(0xd8ffd2).WithAlpha(0.35), std::max(0.8, h * 0.025));
    }
    Ellipse(0, 0, h * 0.36, h * 0.36);
    // keep leaves the medallion's path in place for the stroke that follows.
    FillRadial(0, 0, h * 0.36, {{0, Rgba::Hex(0xe9ffe4)}, {1, Rgba::Hex(0x7fdc80)}}, true);
    Stroke(Rgba::Hex(0x1f7a33), std::max(1.0, h * 0.04));
    Text("$", 0, 0, h * 0.5, Rgba::Hex(0x17692c), Rgba::Hex(0xe9ffe4), 0);
    for (int corner = 0; corner < 4; ++corner) {
      // Corners 0 to 3 are top left, top right, bottom left and bottom right: the low bit picks
      // the side, the half picks the row.
      const double ex = (corner % 2 == 0) ? x + w * 0.13 : x + w * 0.87;
      const double ey = (corner < 2) ? y + h * 0.24 : y + h * 0.76;
      Circle(ex, ey, h * 0.1);
      Fill(Rgba::Hex(0x2c8f40).WithAlpha(0.6));
    }
    RoundedRect(x, y, w, h, r);
    Stroke(Rgba::Hex(0x145a24), std::max(1.0, h * 0.045));
  });
}

void Painter::Sphere(double cx, double cy, double r, const Rgba& light, const Rgba& dark, const Rgba& outline,
                     double outlineWidth) {
  Circle(cx, cy, r);
  // The gradient starts up and to the left of the centre, about 0.53 r away. That is inside the
  // circle, so the colours still cover the whole ball.
  FillRadial(cx, cy, r, {{0, light.Shade(0.35)}, {0.45, light}, {0.9, dark}, {1, dark.Shade(-0.25)}}, false,
             cx - r * 0.35, cy - r * 0.4);
  // Bounce light from below.
  Ellipse(cx, cy + r * 0.62, r * 0.55, r * 0.22);
  FillRadial(cx, cy + r * 0.62, r * 0.55, {{0, light.Shade(0.2).WithAlpha(0.45)}, {1, light.WithAlpha(0)}});
  Ellipse(cx - r * 0.32, cy - r * 0.42, r * 0.34, r * 0.2);
  FillRadial(cx - r * 0.32, cy - r * 0.42, r * 0.34,
             {{0, colours::White.WithAlpha(0.95)}, {0.6, colours::White.WithAlpha(0.4)}, {1, colours::White.WithAlpha(0)}});
  if (outlineWidth > 0) {
    Circle(cx, cy, r - outlineWidth / 2);
    Stroke(outline, outlineWidth);
  }
}

void Painter::TextPath(std::string_view text, double cx, double cy, double size, double maxWidth, double& top,
                       double& bottom) {
  // cairo needs a null-terminated string, which a string_view does not promise.
  const std::string s(text);
  cairo_set_font_size(cr_, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr_, s.c_str(), &ext);
  // Text that is too wide is shrunk in proportion and measured again: size 40 at width 200 with a
  // limit of 150 becomes size 30. A maxWidth of 0 or less means no limit. The outline is not
  // counted.
  if (maxWidth > 0 && ext.width > maxWidth) {
    size *= maxWidth / ext.width;
    cairo_set_font_size(cr_, size);
    cairo_text_extents(cr_, s.c_str(), &ext);
  }
  // Centres the visible ink, not the advance width or baseline. With height 70, y_bearing -70 and
  // cy 100, the baseline lands at 135 and the ink runs from 65 to 135.
  const double x = cx - (ext.width / 2 + ext.x_bearing);
  const double y = cy - (ext.height / 2 + ext.y_bearing);
  top = y + ext.y_bearing;
  bottom = top + ext.height;
  cairo_new_path(cr_);
  cairo_move_to(cr_, x, y);
  cairo_text_path(cr_, s.c_str());
}

void Painter::Text(std::string_view text, double cx, double cy, double size, const Rgba& fill, const Rgba& outline,
                   double outlineWidth, double maxWidth) {
  TextGradient(text, cx, cy, size, fill, fill, outline, outlineWidth, maxWidth);
}

void Painter::TextGradient(std::string_view text, double cx, double cy, double size, const Rgba& topColour,
                           const Rgba& bottomColour, const Rgba& outline, double outlineWidth, double maxWidth) {
  double top = 0, bottom = 0;
  TextPath(text, cx, cy, size, maxWidth, top, bottom);
  // Stroked before the fill at double width, because the fill then covers the inner half and
  // outlineWidth remains outside the letters.
  if (outlineWidth > 0) Stroke(outline, outlineWidth * 2, true);
  // The gradient spans the measured ink, so both colours are fully reached whatever the text.
  FillVertical(topColour, bottomColour, top, bottom);
}

// Runs body in a local frame: its points are scaled, then rotated, then moved to (x, y). Colour,
// line width and font changes made by body are undone as well, but the path is not. The scale must
// not be 0, which cairo treats as an error.
void Painter::With(double x, double y, double angleDeg, double scale, const std::function<void()>& body) {
  cairo_save(cr_);
  cairo_translate(cr_, x, y);
  cairo_rotate(cr_, Radians(angleDeg));
  cairo_scale(cr_, scale, scale);
  body();
  cairo_restore(cr_);
}

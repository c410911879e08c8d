#pragma once
// Drawing helpers over one cairo context: paths, gradient fills, soft shadows, glossy highlights and
// the recurring game parts (coins, dollar notes, spheres, outlined text). Every sprite is drawn
// through these so that the whole set shares one look.

#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "Rgba.h"

struct GradientStop {
  double at;
  Rgba colour;
};

// The mark on every coin, coin ball and coin icon, so that coins read as one currency.
inline constexpr const char* kCoinSymbol = "C";

class Painter {
 public:
  Painter(cairo_t* cr, int width, int height);

  cairo_t* Cr() const { return cr_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Paths: each replaces the current path.
  void RoundedRect(double x, double y, double w, double h, double radius);
  void Circle(double cx, double cy, double r);
  void Ellipse(double cx, double cy, double rx, double ry);
  void Star(double cx, double cy, double outer, double inner, int points, double rotationDeg = 0);
  void Polygon(const std::vector<std::pair<double, double>>& points);
  // A closed smooth outline through the points (Catmull-Rom turned into Bezier segments).
  void SmoothClosed(const std::vector<std::pair<double, double>>& points);

  // Painting the current path; keep leaves the path for a further fill or stroke.
  void Fill(const Rgba& colour, bool keep = false);
  // Sub-paths that lie inside another cut holes into it (a gear's hub, a phone's screen).
  void FillEvenOdd(const Rgba& colour);
  void FillVertical(const Rgba& top, const Rgba& bottom, double y0, double y1, bool keep = false);
  void FillLinear(double x0, double y0, double x1, double y1, std::initializer_list<GradientStop> stops,
                  bool keep = false);
  void FillRadial(double cx, double cy, double r, std::initializer_list<GradientStop> stops, bool keep = false,
                  double fx = -1e9, double fy = -1e9);
  void Stroke(const Rgba& colour, double width, bool keep = false);

  // A blurred copy of the shape the callback builds, painted under whatever is drawn next.
  void Shadow(const std::function<void(Painter&)>& shape, double blur, double dx, double dy, const Rgba& colour);
  // A soft round light fading to nothing at radius r.
  void Glow(double cx, double cy, double r, const Rgba& colour);
  // The white sheen over the upper part of a rounded box.
  void Gloss(double x, double y, double w, double h, double radius, double strength = 0.55);

  // A rounded box with a drop shadow, a vertical gradient, a light inner rim and an outline.
  void GlossyBox(double x, double y, double w, double h, double radius, const Rgba& top, const Rgba& bottom,
                 const Rgba& outline, double outlineWidth, bool withShadow = true);
  // A gold coin with an embossed rim and a symbol ("$", "C").
  void Coin(double cx, double cy, double r, std::string_view symbol);
  // A green dollar note, rotated by angleDeg about its centre.
  void DollarNote(double cx, double cy, double w, double h, double angleDeg = 0);
  // A shaded ball with a specular highlight.
  void Sphere(double cx, double cy, double r, const Rgba& light, const Rgba& dark, const Rgba& outline,
              double outlineWidth);
  // Bold text centred on (cx, cy) with an outline; shrinks to maxWidth when given.
  void Text(std::string_view text, double cx, double cy, double size, const Rgba& fill, const Rgba& outline,
            double outlineWidth, double maxWidth = 0);
  // Like Text, with a vertical gradient fill.
  void TextGradient(std::string_view text, double cx, double cy, double size, const Rgba& top, const Rgba& bottom,
                    const Rgba& outline, double outlineWidth, double maxWidth = 0);

  // Runs body with the context saved, translated to (x, y), rotated and scaled; restored after.
  void With(double x, double y, double angleDeg, double scale, const std::function<void()>& body);

 private:
  void TextPath(std::string_view text, double cx, double cy, double size, double maxWidth, double& top,
                double& bottom);

  cairo_t* cr_;
  int width_;
  int height_;
};

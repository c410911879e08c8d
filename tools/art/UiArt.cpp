// Generic interface pieces: panels, buttons, bars, tabs, toggles, the tint square, glows, rays.

#include <cmath>

#include "DrawerRegistry.h"
#include "Icons.h"
#include "Palette.h"

namespace {

// Draws the interface sprites straight onto a Painter, working from the sprite's own width and
// height. Layers go down back to front, typically shadow, body, rim and highlight, so the order of
// calls inside a drawer decides what stays visible. Options arrive as positional strings on the
// SpriteEntry, mostly read with a default. The drawers share no state, and RegisterUiArt binds
// each one to the name it is looked up by.
constexpr double kPi = 3.14159265358979323846;

void White(Painter& p, const SpriteEntry&) {
  cairo_rectangle(p.Cr(), 0, 0, p.Width(), p.Height());
  p.Fill(colours::White);
}

// The radius is half the shorter side, so the glow ends at the nearer edges. The optional argument
// names a gradient, of which only the top colour is used.
void SoftGlow(Painter& p, const SpriteEntry& e) {
  const Rgba colour = e.args.empty() ? colours::White : NamedGradient(e.args[0]).top;
  p.Glow(p.Width() / 2.0, p.Height() / 2.0, std::min(p.Width(), p.Height()) / 2.0, colour);
}

// A window panel: purple frame, white rim, light inner sheet. Uniform along each edge so it
// stretches as a 9-slice.
void Panel(Painter& p, const SpriteEntry& e) {
  const double w = p.Width(), h = p.Height(), m = 10;
  const std::string style = e.Arg(0, "light");
  p.Shadow([&](Painter& s) { s.RoundedRect(m, m, w - 2 * m, h - 2 * m, 46); }, 10, 0, 5, colours::Black.WithAlpha(0.4));
  if (style == "dark") {
    p.RoundedRect(m, m, w - 2 * m, h - 2 * m, 40);
    p.FillVertical(Rgba::Hex(0x3a2470, 0.92), Rgba::Hex(0x1d1242, 0.92), m, h - m, true);
    p.Stroke(Rgba::Hex(0x9b7bff, 0.9), 4);
    return;
  }
  // The check comes after the dark branch has returned, so "dark" and "light" are the only styles
  // that get through; any other name throws.
  if (style != "light") throw DrawerArgumentError("unknown panel style '" + style + "'");
  p.RoundedRect(m, m, w - 2 * m, h - 2 * m, 46);
  p.FillVertical(Rgba::Hex(0x9b6bff), Rgba::Hex(0x5a2fd0), m, h - m);
  // A stroke is centred on its path, so a 6 pixel rim on a path inset by 3 ends flush with the
  // frame. The radius drops by the same 3, from 46 to 43, to keep the corners concentric.
  p.RoundedRect(m + 3, m + 3, w - 2 * m - 6, h - 2 * m - 6, 43);
  p.Stroke(colours::White, 6);
  // The rim covers the first 6 pixels and the sheet's own 3 pixel outline starts at 16.5, which
  // leaves 10.5 pixels of purple showing between them.
  p.RoundedRect(m + 18, m + 18, w - 2 * m - 36, h - 2 * m - 36, 30);
  p.FillVertical(Rgba::Hex(0xfdfbff), Rgba::Hex(0xe6dcff), m + 18, h - m - 18, true);
  p.Stroke(Rgba::Hex(0x4a23a8, 0.6), 3);
}

// An inset list cell: slightly darker lavender with a soft inner edge.
void PanelInner(Painter& p, const SpriteEntry&) {
  const double w = p.Width(), h = p.Height();
  p.RoundedRect(2, 2, w - 4, h - 4, 24);
  p.FillVertical(Rgba::Hex(0xd9cbff), Rgba::Hex(0xc4b0fb), 2, h - 2, true);
  p.Stroke(Rgba::Hex(0x8e6be8), 3);
  p.RoundedRect(6, 6, w - 12, 14, 7);
  p.Fill(Rgba::Hex(0x7d5ad6, 0.35));
}

// A ribbon banner for view titles: folded tails at both ends.
void Title(Painter& p, const SpriteEntry& e) {
  const double w = p.Width(), h = p.Height();
  const Gradient g = NamedGradient(e.Arg(0, "orange"));
  // Everything about the tails is derived from the height, so they keep their shape on a banner of
  // any width. At h = 100 the tail is 55: the left one runs from 4 to 71.5 and the front box
  // starts at 46.75, hiding the join.
  const double tail = h * 0.55;
  for (int side = 0; side < 2; ++side) {
    const double x0 = side == 0 ? 4 : w - 4;
    const double x1 = side == 0 ? tail * 1.3 : w - tail * 1.3;
    // The fifth point is the notch. It lies halfway between the tail's top and bottom, (0.3 +
    // 0.92) / 2 = 0.61, and is pulled inwards, which is why its sign changes with the side.
    p.Polygon({{x0, h * 0.3}, {x1, h * 0.3}, {x1, h * 0.92}, {x0, h * 0.92}, {side == 0 ? x0 + tail * 0.4 : x0 - tail * 0.4, h * 0.61}});
    p.FillVertical(g.bottom.Shade(-0.2), g.bottom.Shade(-0.45), h * 0.3, h * 0.92, true);
    p.Stroke(colours::White, 4);
  }
  p.GlossyBox(tail * 0.85, h * 0.04, w - tail * 1.7, h * 0.76, 18, g.top, g.bottom, colours::White, 5);
}

void Button(Painter& p, const SpriteEntry& e) {
  const Gradient g = NamedGradient(e.Arg(0, "green"));
  const double w = p.Width(), h = p.Height();
  p.GlossyBox(6, 4, w - 12, h - 14, (h - 14) * 0.36, g.top, g.bottom, colours::White, 5);
}

// A round button with an icon: close, and the game window's buttons.
void RoundButton(Painter& p, const SpriteEntry& e) {
  const Gradient g = NamedGradient(e.Arg(0, "red"));
  const std::string icon = e.Arg(1, "cross");
  const double w = p.Width(), h = p.Height();
  // On a 100 by 100 sprite r is 44 and cy is 48, so the face has 4 pixels above it and 8 below,
  // where the darker base and the shadow show.
  const double r = std::min(w, h) / 2 - 6;
  const double cx = w / 2, cy = h / 2 - 2;
  p.Shadow([&](Painter& s) { s.Circle(cx, cy, r); }, r * 0.12, 0, r * 0.1, colours::Black.WithAlpha(0.4));
  // The base sits 5% of r lower than the face, which is also 3% smaller. About 0.08 r of dark
  // colour stays visible at the bottom and none at the top, giving the button thickness.
  p.Circle(cx, cy + r * 0.05, r);
  p.Fill(g.bottom.Shade(-0.35));
  p.Circle(cx, cy, r * 0.97);
  p.FillVertical(g.top, g.bottom, cy - r, cy + r);
  p.Ellipse(cx, cy - r * 0.45, r * 0.7, r * 0.4);
  p.FillVertical(colours::White.WithAlpha(0.6), colours::White.WithAlpha(0.05), cy - r * 0.85, cy - r * 0.05);
  Glyph(p, icon, cx, cy, r * 1.05, colours::White);
  // The rim goes on last, over the face and icon. Its 5 pixel stroke on a radius of r - 2.5 ends
  // exactly at r.
  p.Circle(cx, cy, r - 2.5);
  p.Stroke(colours::White, 5);
}

void BarBack(Painter& p, const SpriteEntry&) {
  const double w = p.Width(), h = p.Height();
  p.RoundedRect(2, 2, w - 4, h - 4, (h - 4) / 2);
  p.FillVertical(Rgba::Hex(0x1e1040), Rgba::Hex(0x3b2570), 2, h - 2, true);
  p.Stroke(colours::White, 4);
  p.RoundedRect(8, 7, w - 16, (h - 16) * 0.4, (h - 16) * 0.2);
  p.Fill(colours::Black.WithAlpha(0.3));
}

void BarFill(Painter& p, const SpriteEntry& e) {
  const Gradient g = NamedGradient(e.Arg(0, "green"));
  const double w = p.Width(), h = p.Height();
  // BarBack's rim covers the outer 4 pixels. At the same sprite size this fill, with its 2 pixel
  // outline, starts at 5 and so stays just inside that rim.
  const double inset = 6;
  p.RoundedRect(inset, inset, w - 2 * inset, h - 2 * inset, (h - 2 * inset) / 2);
  p.FillVertical(g.top, g.bottom, inset, h - inset, true);
  p.Stroke(g.bottom.Shade(-0.3), 2);
  p.RoundedRect(inset + 6, inset + 3, w - 2 * inset - 12, (h - 2 * inset) * 0.38, (h - 2 * inset) * 0.19);
  p.Fill(colours::White.WithAlpha(0.5));
}

void Tab(Painter& p, const SpriteEntry& e) {
  // Any argument other than "on" gives the unselected look; no error is raised.
  const bool on = e.Arg(0, "on") == "on";
  const Gradient g = on ? NamedGradient("orange") : Gradient{Rgba::Hex(0xb7a4ea), Rgba::Hex(0x7859c9)};
  const double w = p.Width(), h = p.Height(), r = 26;
  cairo_t* cr = p.Cr();
  // cairo_arc joins the current point to its start with a line, so the left side needs no call of
  // its own. The bottom corners stay square, and the base runs along the sprite's edge, where half
  // of its outline is cut off.
  auto shape = [&](Painter& s) {
    cairo_new_path(s.Cr());
    cairo_move_to(s.Cr(), 4, h);
    cairo_arc(s.Cr(), 4 + r, 6 + r, r, kPi, 1.5 * kPi);
    cairo_arc(s.Cr(), w - 4 - r, 6 + r, r, 1.5 * kPi, 2 * kPi);
    cairo_line_to(s.Cr(), w - 4, h);
    cairo_close_path(s.Cr());
  };
  shape(p);
  p.FillVertical(g.top, g.bottom, 6, h, true);
  p.Stroke(on ? colours::White : Rgba::Hex(0xe9e0ff), 5);
  cairo_new_path(cr);
  p.RoundedRect(14, 14, w - 28, h * 0.32, 14);
  p.Fill(colours::White.WithAlpha(on ? 0.45 : 0.25));
}

void Toggle(Painter& p, const SpriteEntry& e) {
  const bool on = e.Arg(0, "on") == "on";
  const double w = p.Width(), h = p.Height();
  const Gradient g = on ? NamedGradient("green") : NamedGradient("grey");
  p.Shadow([&](Painter& s) { s.RoundedRect(4, 4, w - 8, h - 10, (h - 10) / 2); }, 4, 0, 3, colours::Black.WithAlpha(0.35));
  p.RoundedRect(4, 4, w - 8, h - 10, (h - 10) / 2);
  // The gradient runs the opposite way to BarFill's, so the track looks sunken and not raised.
  p.FillVertical(g.bottom, g.top, 4, h - 6, true);
  p.Stroke(colours::White, 4);
  const double r = (h - 10) / 2 - 6;
  // The knob keeps 6 pixels from the track's end, and the label is centred in the space left over,
  // moved 2 pixels towards the knob. For 120 by 60, r is 19: on puts the knob at 91 and the text
  // at 37, off mirrors them to 29 and 83.
  const double knobX = on ? w - 4 - 6 - r : 4 + 6 + r;
  const double textX = on ? 4 + (w - 8 - 2 * r - 12) / 2 + 2 : w - 4 - (w - 8 - 2 * r - 12) / 2 - 2;
  p.Text(on ? "ON" : "OFF", textX, h / 2 - 3, h * 0.3, colours::White, g.bottom.Shade(-0.4), 2);
  p.Shadow([&](Painter& s) { s.Circle(knobX, 4 + (h - 10) / 2, r); }, 3, 0, 2, colours::Black.WithAlpha(0.4));
  p.Sphere(knobX, 4 + (h - 10) / 2, r, colours::White, Rgba::Hex(0xc9cfdc), Rgba::Hex(0x8b93a6), 2);
}

// The rotating light behind rewards: golden rays fading outwards.
void Rays(Painter& p, const SpriteEntry& e) {
  const double cx = p.Width() / 2.0, cy = p.Height() / 2.0, r = std::min(cx, cy);
  const int count = e.args.empty() ? 16 : std::stoi(e.args[0]);
  cairo_t* cr = p.Cr();
  cairo_new_path(cr);
  for (int i = 0; i < count; ++i) {
    const double a0 = i * 2 * kPi / count;
    // A ray fills 45% of its step. With 16 rays the step is 22.5 degrees, the ray about 10.1 and
    // the gap about 12.4.
    const double a1 = a0 + kPi / count * 0.9;
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, r, a0, a1);
    cairo_close_path(cr);
  }
  // All the wedges are in one path and share this fill. It reaches zero alpha at r, so their outer
  // arcs leave no visible edge.
  p.FillRadial(cx, cy, r, {{0, Rgba::Hex(0xfffbd0, 0.95)}, {0.35, Rgba::Hex(0xffe35a, 0.7)}, {1, Rgba::Hex(0xffb300, 0)}});
  p.Glow(cx, cy, r * 0.55, Rgba::Hex(0xfff7b0, 0.8));
}

void Badge(Painter& p, const SpriteEntry&) {
  const double cx = p.Width() / 2.0, cy = p.Height() / 2.0, r = std::min(cx, cy) - 3;
  p.Sphere(cx, cy, r, Rgba::Hex(0xff8a8a), Rgba::Hex(0xd0102a), colours::White, 4);
}

// The tutorial pointer: a white hand with a dark outline.
void PointerHand(Painter& p, const SpriteEntry&) {
  const double w = p.Width(), h = p.Height();
  const double size = std::min(w, h) * 0.86;
  p.With(w / 2, h / 2, -20, 1, [&] {
    // The dark hand must come first: the white one on top is a tenth smaller, and what sticks out
    // becomes the outline.
    Glyph(p, "hand", 0, 0, size * 1.1, Rgba::Hex(0x3a1d6e));
    Glyph(p, "hand", 0, 0, size, colours::White);
  });
}

// The frame around the guide's cut-out: a golden rounded border inside a soft glow, clear in the
// middle so the highlighted control shows through. Uniform along each edge for 9-slicing.
void GuideFrame(Painter& p, const SpriteEntry&) {
  const double w = p.Width(), h = p.Height(), m = 18, r = 30;
  // Six faint strokes on one path, 36 down to 11 pixels wide, build up towards the line, where
  // they add to about 43% opacity. The widest reaches 18 pixels out, exactly the margin m, so a
  // larger one would be cut off at the sprite's edge.
  for (int i = 6; i >= 1; --i) {
    p.RoundedRect(m, m, w - 2 * m, h - 2 * m, r);
    p.Stroke(Rgba::Hex(0xffd84a, 0.09), 6 + i * 5);
  }
  p.RoundedRect(m, m, w - 2 * m, h - 2 * m, r);
  p.Stroke(Rgba::Hex(0xffb300), 9);
  p.RoundedRect(m, m, w - 2 * m, h - 2 * m, r);
  p.Stroke(Rgba::Hex(0xfff6c0), 3);
}

}  // namespace

// The drawers are local to this source file, so a new one cannot be reached until it is added
// here.
void RegisterUiArt(DrawerRegistry& registry) {
  registry.Add("white", White);
  registry.Add("glow", SoftGlow);
  registry.Add("panel", Panel);
  registry.Add("panel_inner", PanelInner);
  registry.Add("title", Title);
  registry.Add("button", Button);
  registry.Add("round_button", RoundButton);
  registry.Add("bar_back", BarBack);
  registry.Add("bar_fill", BarFill);
  registry.Add("tab", Tab);
  registry.Add("toggle", Toggle);
  registry.Add("rays", Rays);
  registry.Add("badge", Badge);
  registry.Add("pointer_hand", PointerHand);
  registry.Add("guide_frame", GuideFrame);
}

// Pictures of the reward, offer, settings and advert views: booster pictures, the advert spinner
// and "no advert" set, rating stars, the empty fruit slot, and the full-screen test advert.

#include <cmath>

#include "DrawerRegistry.h"
#include "Icons.h"
#include "Palette.h"
#include "Parts.h"
#include "SeededRandom.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A small board scene: pegs over a lit box, for the light-a-box booster.
void BoxLightPicture(Painter& p, double cx, double cy, double s) {
  p.Glow(cx, cy + s * 0.12, s * 0.5, Rgba::Hex(0xffe14a, 0.8));
  p.GlossyBox(cx - s * 0.26, cy - s * 0.02, s * 0.52, s * 0.42, s * 0.08, Rgba::Hex(0xfff08a), Rgba::Hex(0xff9a00), colours::White, 4);
  p.Text("x9", cx, cy + s * 0.18, s * 0.18, colours::White, Rgba::Hex(0x8a3a00), s * 0.015);
  Glyph(p, "bulb", cx, cy - s * 0.26, s * 0.4, Rgba::Hex(0xfff3a0));
  Sparkle(p, cx + s * 0.34, cy - s * 0.3, s * 0.08, Rgba::Hex(0xfff3a0));
  Sparkle(p, cx - s * 0.36, cy - s * 0.12, s * 0.06, Rgba::Hex(0xfff3a0));
}

// The clean-board booster: a broom sweeping pegs away.
void BoardClearPicture(Painter& p, double cx, double cy, double s) {
  p.Glow(cx, cy, s * 0.5, Rgba::Hex(0x9fe8ff, 0.6));
  const double pegs[][2] = {{-0.3, -0.25}, {0, -0.3}, {0.3, -0.25}, {-0.15, 0}, {0.15, 0}, {-0.3, 0.25}};
  for (const auto& peg : pegs) {
    p.Sphere(cx + peg[0] * s, cy + peg[1] * s, s * 0.05, colours::White, Rgba::Hex(0x59b8ff), Rgba::Hex(0x1d5fd0), 1.5);
  }
  Glyph(p, "broom", cx + s * 0.1, cy + s * 0.08, s * 0.62, Rgba::Hex(0xffc94a));
  Sparkle(p, cx + s * 0.36, cy + s * 0.32, s * 0.07, colours::White);
}

// Spin again: a miniature wheel with a play badge.
void SpinAgainPicture(Painter& p, double cx, double cy, double s) {
  const double r = s * 0.4;
  const char* const names[] = {"purple", "pink", "blue", "orange"};
  for (int i = 0; i < 8; ++i) {
    const Gradient g = NamedGradient(names[i % 4]);
    cairo_new_path(p.Cr());
    cairo_move_to(p.Cr(), cx, cy);
    cairo_arc(p.Cr(), cx, cy, r, i * kPi / 4, (i + 1) * kPi / 4);
    cairo_close_path(p.Cr());
    p.FillRadial(cx, cy, r, {{0, g.bottom}, {1, g.top}});
  }
  p.Circle(cx, cy, r);
  p.Stroke(Rgba::Hex(0xffd23a), s * 0.05);
  p.Circle(cx, cy, r * 0.36);
  p.FillVertical(Rgba::Hex(0xffd45e), Rgba::Hex(0xff7410), cy - r * 0.36, cy + r * 0.36, true);
  p.Stroke(colours::White, 3);
  Glyph(p, "play", cx + r * 0.04, cy, r * 0.4, colours::White);
}

void NoAdsPicture(Painter& p, double cx, double cy, double s) {
  p.GlossyBox(cx - s * 0.42, cy - s * 0.3, s * 0.84, s * 0.6, s * 0.08, Rgba::Hex(0x8a7ab8), Rgba::Hex(0x3a2a6a), colours::White, 4);
  p.RoundedRect(cx - s * 0.34, cy - s * 0.22, s * 0.68, s * 0.42, s * 0.04);
  p.FillVertical(Rgba::Hex(0x2a2a4a), Rgba::Hex(0x10101a), cy - s * 0.22, cy + s * 0.2);
  cairo_new_path(p.Cr());
  cairo_move_to(p.Cr(), cx - s * 0.15, cy + s * 0.3);
  cairo_line_to(p.Cr(), cx - s * 0.22, cy + s * 0.42);
  cairo_move_to(p.Cr(), cx + s * 0.15, cy + s * 0.3);
  cairo_line_to(p.Cr(), cx + s * 0.22, cy + s * 0.42);
  p.Stroke(Rgba::Hex(0x3a2a6a), s * 0.04);
  Glyph(p, "cross", cx, cy - s * 0.01, s * 0.3, Rgba::Hex(0xff5a6a));
}

void OfferPicture(Painter& p, const SpriteEntry& e) {
  const std::string kind = e.Arg(0, "box_light");
  const double w = p.Width(), h = p.Height(), s = std::min(w, h);
  if (kind == "box_light") {
    BoxLightPicture(p, w / 2, h / 2, s);
  } else if (kind == "board_clear") {
    BoardClearPicture(p, w / 2, h / 2, s);
  } else if (kind == "spin_again") {
    SpinAgainPicture(p, w / 2, h / 2, s);
  } else if (kind == "no_ads") {
    NoAdsPicture(p, w / 2, h / 2, s);
  } else {
    throw DrawerArgumentError("unknown offer picture '" + kind + "'");
  }
}

// The advert wait: a ring of dots fading round, rotated by the view while it waits.
void Spinner(Painter& p, const SpriteEntry&) {
  const double c = p.Width() / 2.0, r = c * 0.72;
  for (int i = 0; i < 12; ++i) {
    const double a = -kPi / 2 + i * 2 * kPi / 12;
    p.Circle(c + std::cos(a) * r, c + std::sin(a) * r, c * (0.06 + 0.008 * i));
    p.Fill(colours::White.WithAlpha(0.2 + 0.8 * i / 11.0));
  }
}

void RatingStar(Painter& p, const SpriteEntry& e) {
  const bool lit = e.Arg(0, "on") == "on";
  const double c = p.Width() / 2.0, R = c - 8;
  if (lit) p.Glow(c, c, c, Rgba::Hex(0xfff3a0, 0.6));
  p.Shadow([&](Painter& s) { s.Star(c, c + 4, R, R * 0.48, 5); }, 5, 0, 4, colours::Black.WithAlpha(0.35));
  p.Star(c, c + 4, R, R * 0.48, 5);
  if (lit) {
    p.FillRadial(c, c, R, {{0, Rgba::Hex(0xfffbd0)}, {0.6, Rgba::Hex(0xffd23a)}, {1, Rgba::Hex(0xff9a00)}}, true, c - R * 0.2, c - R * 0.3);
  } else {
    p.FillVertical(Rgba::Hex(0xc9c3dc), Rgba::Hex(0x8a82a8), c - R, c + R, true);
  }
  p.Stroke(colours::White, 5);
}

// A place in the fruit collection: empty, a dimmed round socket with a question mark; owned, a
// lit socket for the fruit to sit in.
void FruitSlot(Painter& p, const SpriteEntry& e) {
  const double c = p.Width() / 2.0, r = c - 6;
  if (e.Arg(0, "empty") == "owned") {
    p.Glow(c, c, c, Rgba::Hex(0xfff3a0, 0.55));
    p.Circle(c, c, r);
    p.FillRadial(c, c, r, {{0, Rgba::Hex(0xfff6d8)}, {0.75, Rgba::Hex(0xffd77a)}, {1, Rgba::Hex(0xff9f2e)}}, true);
    p.Stroke(colours::White, 5);
    return;
  }
  p.Circle(c, c, r);
  p.FillVertical(Rgba::Hex(0x3a2470, 0.7), Rgba::Hex(0x1d1242, 0.7), c - r, c + r, true);
  p.Stroke(colours::White.WithAlpha(0.6), 4);
  p.Text("?", c, c, r * 0.9, colours::White.WithAlpha(0.55), colours::Black, 0);
}

// The desktop's test advert: a full-screen promotional page; the countdown and close button are
// drawn over it by the advert view.
void TestAdvert(Painter& p, const SpriteEntry&) {
  const double w = p.Width(), h = p.Height();
  cairo_rectangle(p.Cr(), 0, 0, w, h);
  p.FillLinear(0, 0, w, h, {{0, Rgba::Hex(0x1fb6ff)}, {0.5, Rgba::Hex(0x7a3cff)}, {1, Rgba::Hex(0xff3ca0)}});
  SeededRandom random(2024);
  for (int i = 0; i < 40; ++i) {
    const double x = random.Range(0, w), y = random.Range(0, h), r = random.Range(20, 90);
    p.Circle(x, y, r);
    p.Fill(colours::White.WithAlpha(random.Range(0.04, 0.12)));
  }
  p.With(w / 2, h * 0.36, 0, 1, [&] {
    p.Glow(0, 0, w * 0.5, Rgba::Hex(0xfff3a0, 0.6));
    CoinPile(p, -w * 0.14, w * 0.08, w * 0.4);
    NoteStack(p, w * 0.16, w * 0.06, w * 0.36);
  });
  p.TextGradient("TEST ADVERT", w / 2, h * 0.1, w * 0.1, colours::White, Rgba::Hex(0xfff3a0), Rgba::Hex(0x3a0a8a), 6, w * 0.86);
  p.TextGradient("PLAY & WIN", w / 2, h * 0.6, w * 0.13, Rgba::Hex(0xfffbd0), Rgba::Hex(0xffb300), Rgba::Hex(0x6a0a4a), 8, w * 0.9);
  p.Text("This is a simulated advert.", w / 2, h * 0.67, w * 0.045, colours::White, Rgba::Hex(0x3a0a8a), 3, w * 0.9);
  p.GlossyBox(w * 0.18, h * 0.76, w * 0.64, h * 0.08, h * 0.03, Rgba::Hex(0x8cf56f), Rgba::Hex(0x16a83a), colours::White, 6);
  p.Text("INSTALL", w / 2, h * 0.795, h * 0.035, colours::White, Rgba::Hex(0x0d5a22), 3);
  p.RoundedRect(w * 0.04, h * 0.02, w * 0.14, h * 0.03, h * 0.015);
  p.Fill(colours::Black.WithAlpha(0.35));
  p.Text("AD", w * 0.11, h * 0.035, h * 0.02, colours::White, colours::Black, 0);
}

// The advert countdown: a ring the view fills as seconds pass, number drawn as text on top.
void CountdownRing(Painter& p, const SpriteEntry&) {
  const double c = p.Width() / 2.0, r = c - 10;
  p.Circle(c, c, r);
  p.Fill(colours::Black.WithAlpha(0.45), true);
  p.Stroke(colours::White.WithAlpha(0.9), 8);
}

}  // namespace

void RegisterViewArt(DrawerRegistry& registry) {
  registry.Add("offer_picture", OfferPicture);
  registry.Add("spinner", Spinner);
  registry.Add("rating_star", RatingStar);
  registry.Add("fruit_slot", FruitSlot);
  registry.Add("test_advert", TestAdvert);
  registry.Add("countdown_ring", CountdownRing);
}

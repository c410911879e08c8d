// The game window over the board: the top bar, counter plates, power-up countdown plates, the
// sliding prize counter, and the win announcement pictures.

#include "DrawerRegistry.h"
#include "Palette.h"
#include "Parts.h"

namespace {

// The top bar: a purple band with a golden lower edge; uniform across its middle for 9-slicing.
void TopBar(Painter& p, const SpriteEntry&) {
  const double w = p.Width(), h = p.Height();
  p.Shadow([&](Painter& s) { s.RoundedRect(-40, -40, w + 80, h - 12 + 40, 44); }, 10, 0, 4, colours::Black.WithAlpha(0.5));
  p.RoundedRect(-40, -40, w + 80, h - 12 + 40, 44);
  p.FillVertical(Rgba::Hex(0x7a3cf0), Rgba::Hex(0x3a1290), 0, h - 12);
  p.RoundedRect(-40, -40, w + 80, h - 14 + 40, 44);
  p.Stroke(Rgba::Hex(0xffd23a), 7);
  p.RoundedRect(-40, -40, w + 80, h - 24 + 40, 36);
  p.Stroke(Rgba::Hex(0xfff3a0, 0.5), 2);
  p.RoundedRect(16, 10, w - 32, (h - 20) * 0.35, 20);
  p.Fill(colours::White.WithAlpha(0.12));
}

// A counter plate: a dark pill with a white rim; the icon overlaps its left end.
void CounterBack(Painter& p, const SpriteEntry&) {
  const double w = p.Width(), h = p.Height();
  p.RoundedRect(3, 3, w - 6, h - 6, (h - 6) / 2);
  p.FillVertical(Rgba::Hex(0x1a0a40, 0.85), Rgba::Hex(0x2e1670, 0.85), 3, h - 3, true);
  p.Stroke(colours::White.WithAlpha(0.9), 4);
  p.RoundedRect(12, 8, w - 24, (h - 16) * 0.35, (h - 16) * 0.17);
  p.Fill(colours::White.WithAlpha(0.12));
}

void CountdownBack(Painter& p, const SpriteEntry& e) {
  const Gradient g = NamedGradient(e.Arg(0, "red"));
  const double w = p.Width(), h = p.Height();
  p.RoundedRect(2, 2, w - 4, h - 4, (h - 4) / 2);
  p.FillVertical(g.top, g.bottom, 2, h - 2, true);
  p.Stroke(colours::White, 3);
}

// The prize counter that slides in from the right edge: rounded on the left, flat on the right.
void PrizeCountBack(Painter& p, const SpriteEntry&) {
  const double w = p.Width(), h = p.Height();
  const double r = (h - 12) / 2;
  auto shape = [&](Painter& s) { s.RoundedRect(6, 4, w + r, h - 12, r); };
  p.Shadow(shape, 6, 0, 4, colours::Black.WithAlpha(0.45));
  shape(p);
  p.FillVertical(Rgba::Hex(0xfffbe8), Rgba::Hex(0xffd98a), 4, h - 8, true);
  p.Stroke(Rgba::Hex(0xff8a00), 5);
  p.RoundedRect(16, 10, w, (h - 24) * 0.4, (h - 24) * 0.2);
  p.Fill(colours::White.WithAlpha(0.6));
}

void WinSevens(Painter& p, const SpriteEntry&) {
  const double w = p.Width(), h = p.Height();
  p.Glow(w / 2, h / 2, w * 0.5, Rgba::Hex(0xffd23a, 0.7));
  Sparkle(p, w * 0.12, h * 0.2, h * 0.1, Rgba::Hex(0xfff3a0));
  Sparkle(p, w * 0.88, h * 0.78, h * 0.12, Rgba::Hex(0xfff3a0));
  p.TextGradient("777", w / 2, h / 2, h * 0.62, Rgba::Hex(0xfffbd0), Rgba::Hex(0xff9a00), Rgba::Hex(0xb0002a), h * 0.04, w * 0.86);
  p.TextGradient("777", w / 2, h / 2, h * 0.62, Rgba::Hex(0xfffbd0), Rgba::Hex(0xffb300), colours::White, h * 0.012, w * 0.86);
}

}  // namespace

void RegisterWindowArt(DrawerRegistry& registry) {
  registry.Add("top_bar", TopBar);
  registry.Add("counter_back", CounterBack);
  registry.Add("countdown_back", CountdownBack);
  registry.Add("prize_count_back", PrizeCountBack);
  registry.Add("win_sevens", WinSevens);
}

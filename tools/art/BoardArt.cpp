// The board: background, pegs, the sliding board, the nine boxes and their lit state, the spin
// arrow, the flying box prize, and the three kinds of ball (body and rolling symbol faces).

#include <cmath>

#include "DrawerRegistry.h"
#include "FruitArt.h"
#include "Parts.h"
#include "SeededRandom.h"

namespace {

// The playfield frame inside the 1080 x 1920 background.
void BoardBackground(Painter& p, const SpriteEntry&) {
  const double w = p.Width(), h = p.Height();
  cairo_rectangle(p.Cr(), 0, 0, w, h);
  p.FillVertical(Rgba::Hex(0x2a0d6e), Rgba::Hex(0x120633), 0, h);
  p.Glow(w / 2, h * 0.12, w * 0.8, Rgba::Hex(0x7a3cff, 0.55));
  p.Glow(w / 2, h * 0.78, w * 0.7, Rgba::Hex(0xff3ca0, 0.22));
  SeededRandom random(1080);
  for (int i = 0; i < 160; ++i) {
    const double x = random.Range(0, w), y = random.Range(0, h), r = random.Range(0.8, 3.2);
    p.Circle(x, y, r);
    p.Fill(colours::White.WithAlpha(random.Range(0.15, 0.7)));
  }
  // Diamond lattice faintly behind the pegs.
  cairo_new_path(p.Cr());
  for (double d = -h; d < w + h; d += 90) {
    cairo_move_to(p.Cr(), d, 0);
    cairo_line_to(p.Cr(), d + h * 0.6, h);
    cairo_move_to(p.Cr(), d, 0);
    cairo_line_to(p.Cr(), d - h * 0.6, h);
  }
  p.Stroke(Rgba::Hex(0x9b7bff, 0.06), 2);
  // Playfield glass and its golden side rails.
  const double fx = 30, fy = 330, fw = w - 60, fh = h - 420;
  p.RoundedRect(fx, fy, fw, fh, 60);
  p.FillVertical(Rgba::Hex(0x5a2fd0, 0.35), Rgba::Hex(0x1a0a4a, 0.5), fy, fy + fh, true);
  p.Stroke(Rgba::Hex(0xffd23a), 10);
  p.RoundedRect(fx + 10, fy + 10, fw - 20, fh - 20, 52);
  p.Stroke(Rgba::Hex(0xfff2a0, 0.5), 3);
  // Marquee bulbs along both rails.
  for (double by = fy + 90; by < fy + fh - 60; by += 96) {
    for (double bx : {fx, fx + fw}) {
      p.Glow(bx, by, 18, Rgba::Hex(0xfff3a0, 0.8));
      p.Sphere(bx, by, 7, colours::White, Rgba::Hex(0xffd23a), Rgba::Hex(0x8a4a00), 1.5);
    }
  }
  // The box tray along the bottom.
  const double ty = h - 330;
  p.RoundedRect(fx + 16, ty, fw - 32, 230, 40);
  p.FillVertical(Rgba::Hex(0x1a0a4a, 0.2), Rgba::Hex(0x0a0320, 0.75), ty, ty + 230);
  // Drop zone hint at the top of the field.
  p.RoundedRect(fx + 40, fy + 24, fw - 80, 140, 40);
  p.FillVertical(colours::White.WithAlpha(0.12), colours::White.WithAlpha(0.0), fy + 24, fy + 164);
}

void Peg(Painter& p, const SpriteEntry&) {
  const double c = p.Width() / 2.0, r = c - 2;
  p.Glow(c, c, c, Rgba::Hex(0x8fe8ff, 0.6));
  p.Sphere(c, c, r * 0.78, colours::White, Rgba::Hex(0x59b8ff), Rgba::Hex(0x1d5fd0), 1.5);
}

// The sliding board: a golden bar with rounded ends and rivets.
void SlidingBoard(Painter& p, const SpriteEntry& e) {
  const double w = p.Width(), h = p.Height();
  const bool teal = e.Arg(0, "gold") == "teal";
  const Rgba top = teal ? Rgba::Hex(0x8ff7ff) : Rgba::Hex(0xfff08a);
  const Rgba bottom = teal ? Rgba::Hex(0x0ea5c8) : Rgba::Hex(0xe08a00);
  p.GlossyBox(3, 3, w - 6, h - 8, (h - 8) / 2, top, bottom, colours::White, 3);
  for (int i = 1; i <= 3; ++i) {
    const double x = w * i / 4.0;
    p.Sphere(x, h / 2 - 2, h * 0.11, colours::White, bottom.Shade(-0.1), bottom.Shade(-0.4), 1);
  }
}

void Wall(Painter& p, const SpriteEntry&) {
  const double w = p.Width(), h = p.Height();
  p.RoundedRect(2, 2, w - 4, h - 4, (w - 4) / 2);
  p.FillLinear(0, 0, w, 0, {{0, Rgba::Hex(0xc27000)}, {0.4, Rgba::Hex(0xfff08a)}, {1, Rgba::Hex(0xd98a00)}}, true);
  p.Stroke(colours::White, 3);
}

// Box colours run from warm at the edges to cool in the middle.
const Rgba kBoxColours[9] = {Rgba::Hex(0xff3b5c), Rgba::Hex(0xff7a1f), Rgba::Hex(0xffc21a), Rgba::Hex(0x7ad62a), Rgba::Hex(0x21c7e8),
                             Rgba::Hex(0x7ad62a), Rgba::Hex(0xffc21a), Rgba::Hex(0xff7a1f), Rgba::Hex(0xff3b5c)};

void Box(Painter& p, const SpriteEntry& e) {
  const int index = std::stoi(e.Arg(0, "0"));
  if (index < 0 || index > 8) throw DrawerArgumentError("box index must be 0..8");
  const Rgba base = kBoxColours[index];
  const double w = p.Width(), h = p.Height();
  const double x = 6, y = 10, bw = w - 12, bh = h - 18;
  auto cup = [&](Painter& s) {
    cairo_new_path(s.Cr());
    cairo_move_to(s.Cr(), x, y);
    cairo_line_to(s.Cr(), x + bw, y);
    cairo_line_to(s.Cr(), x + bw - 4, y + bh - 22);
    cairo_curve_to(s.Cr(), x + bw - 5, y + bh, x + bw - 10, y + bh, x + bw - 26, y + bh);
    cairo_line_to(s.Cr(), x + 26, y + bh);
    cairo_curve_to(s.Cr(), x + 10, y + bh, x + 5, y + bh, x + 4, y + bh - 22);
    cairo_close_path(s.Cr());
  };
  p.Shadow(cup, 5, 0, 5, colours::Black.WithAlpha(0.45));
  cup(p);
  p.FillVertical(base.Shade(0.12), base.Shade(-0.38), y, y + bh, true);
  p.Stroke(colours::White, 4);
  // The opening: a dark inner back wall with a bright lip.
  p.Ellipse(w / 2, y + 6, bw / 2 - 4, 10);
  p.FillVertical(base.Shade(-0.65), base.Shade(-0.35), y - 4, y + 16);
  p.Ellipse(w / 2, y + 6, bw / 2 - 4, 10);
  p.Stroke(base.Shade(0.6), 3);
  // Label plate for the multiplier text.
  p.RoundedRect(x + 12, y + bh * 0.36, bw - 24, bh * 0.42, 14);
  p.FillVertical(base.Shade(-0.6).WithAlpha(0.75), base.Shade(-0.45).WithAlpha(0.6), y + bh * 0.36, y + bh * 0.78, true);
  p.Stroke(base.Shade(0.5).WithAlpha(0.6), 2);
  // Side sheen.
  p.RoundedRect(x + 8, y + 18, 10, bh - 44, 5);
  p.Fill(colours::White.WithAlpha(0.35));
}

// The lit state: a bright golden aura drawn over the box.
void BoxLit(Painter& p, const SpriteEntry&) {
  const double w = p.Width(), h = p.Height();
  p.Shadow([&](Painter& s) { s.RoundedRect(14, 14, w - 28, h - 28, 24); }, 12, 0, 0, Rgba::Hex(0xffe14a, 0.95));
  p.RoundedRect(14, 14, w - 28, h - 28, 24);
  p.Stroke(Rgba::Hex(0xfffbd0), 6, true);
  p.FillVertical(Rgba::Hex(0xffffff, 0.35), Rgba::Hex(0xffe14a, 0.1), 14, h - 14);
  Sparkle(p, w * 0.8, h * 0.2, 14, Rgba::Hex(0xfff3a0));
  Sparkle(p, w * 0.22, h * 0.75, 10, Rgba::Hex(0xfff3a0));
}

// The spin arrow over the boxes: a bold golden arrow pointing down.
void SpinArrow(Painter& p, const SpriteEntry&) {
  const double w = p.Width(), h = p.Height();
  auto arrow = [&](Painter& s) {
    s.Polygon({{w * 0.3, 8}, {w * 0.7, 8}, {w * 0.7, h * 0.5}, {w - 8, h * 0.5}, {w / 2, h - 8}, {8, h * 0.5}, {w * 0.3, h * 0.5}});
  };
  p.Shadow(arrow, 8, 0, 0, Rgba::Hex(0xffe14a, 0.9));
  arrow(p);
  p.FillVertical(Rgba::Hex(0xfffbd0), Rgba::Hex(0xff8a00), 8, h - 8, true);
  p.Stroke(colours::White, 5);
  p.Polygon({{w * 0.36, 16}, {w * 0.46, 16}, {w * 0.46, h * 0.56}, {w * 0.36, h * 0.5}});
  p.Fill(colours::White.WithAlpha(0.45));
}

void PrizeStar(Painter& p, const SpriteEntry&) {
  const double c = p.Width() / 2.0;
  p.Glow(c, c, c, Rgba::Hex(0xfff3a0, 0.8));
  p.Shadow([&](Painter& s) { s.Star(c, c + 2, c * 0.8, c * 0.38, 5); }, 4, 0, 3, colours::Black.WithAlpha(0.35));
  p.Star(c, c + 2, c * 0.8, c * 0.38, 5);
  p.FillRadial(c, c, c * 0.8, {{0, Rgba::Hex(0xfffbd0)}, {0.6, Rgba::Hex(0xffd23a)}, {1, Rgba::Hex(0xff9a00)}}, true, c - c * 0.2, c - c * 0.3);
  p.Stroke(colours::White, 3);
}

void PrizeCard(Painter& p, const SpriteEntry&) {
  const double w = p.Width(), h = p.Height();
  p.Glow(w / 2, h / 2, std::max(w, h) / 2, Rgba::Hex(0x9fe8ff, 0.6));
  GiftCard(p, w / 2, h / 2, w * 0.82, w * 0.52, -8);
}

void PrizeFruit(Painter& p, const SpriteEntry& e) {
  const double w = p.Width(), h = p.Height();
  p.Glow(w / 2, h / 2, std::max(w, h) / 2, Rgba::Hex(0xffb0c0, 0.6));
  DrawFruit(p, e.Arg(0, "apple"), w / 2, h / 2, std::min(w, h) * 0.8);
}

struct BallStyle {
  Rgba light, dark, outline;
  const char* symbol;
};

BallStyle StyleOf(const std::string& kind) {
  if (kind == "coin") return {Rgba::Hex(0xfff08a), Rgba::Hex(0xe08a00), Rgba::Hex(0x8a4300), kCoinSymbol};
  if (kind == "dollar") return {Rgba::Hex(0xb4ff9a), Rgba::Hex(0x129a3a), Rgba::Hex(0x0b5522), "$"};
  if (kind == "777") return {Rgba::Hex(0xff9ab4), Rgba::Hex(0xd0003a), Rgba::Hex(0x6a0018), "7"};
  throw DrawerArgumentError("unknown ball kind '" + kind + "'");
}

// The ball body stays upright; its highlight must not roll.
void BallBody(Painter& p, const SpriteEntry& e) {
  const BallStyle style = StyleOf(e.Arg(0, "coin"));
  const double c = p.Width() / 2.0, r = c - 2;
  p.Sphere(c, c, r, style.light, style.dark, style.outline, std::max(1.5, r * 0.07));
  p.Circle(c, c, r * 0.62);
  p.Stroke(style.light.Shade(0.5).WithAlpha(0.5), std::max(1.0, r * 0.06));
}

// The rolling symbol: the front face bright, the back face dimmer (it is the far side).
void BallSymbol(Painter& p, const SpriteEntry& e) {
  const BallStyle style = StyleOf(e.Arg(0, "coin"));
  const bool back = e.Arg(1, "front") == "back";
  const double c = p.Width() / 2.0;
  const Rgba fill = back ? style.light.Shade(0.3).WithAlpha(0.55) : colours::White;
  p.TextGradient(style.symbol, c, c, c * 1.05, fill, back ? fill : style.light.Shade(0.2), style.outline.WithAlpha(back ? 0.4 : 0.9),
                 c * 0.07);
}

}  // namespace

void RegisterBoardArt(DrawerRegistry& registry) {
  registry.Add("board_background", BoardBackground);
  registry.Add("peg", Peg);
  registry.Add("sliding_board", SlidingBoard);
  registry.Add("wall", Wall);
  registry.Add("box", Box);
  registry.Add("box_lit", BoxLit);
  registry.Add("spin_arrow", SpinArrow);
  registry.Add("prize_star", PrizeStar);
  registry.Add("prize_card", PrizeCard);
  registry.Add("prize_fruit", PrizeFruit);
  registry.Add("ball_body", BallBody);
  registry.Add("ball_symbol", BallSymbol);
}

// Effects and backgrounds: the flowing light band, particles (sparkle, star, coin, note and die
// bits), the view and loading backgrounds, the scrolling cloud layer, the starfield, the logo and
// the application icons.

#include <cmath>

#include "DrawerRegistry.h"
#include "Parts.h"
#include "SeededRandom.h"

namespace {

// The light band that sweeps across images: a slanted soft white stripe.
void FlowLight(Painter& p, const SpriteEntry&) {
  const double w = p.Width(), h = p.Height();
  // The top edge runs from 0.3w to 0.9w and the bottom from 0.1w to 0.7w, which gives the slant.
  // The fade is horizontal and reaches zero at 0.1w and 0.9w, the outermost corners, so the stripe
  // has no hard edge there.
  p.Polygon({{w * 0.3, 0}, {w * 0.9, 0}, {w * 0.7, h}, {w * 0.1, h}});
  p.FillLinear(0, 0, w, 0,
               {{0.1, colours::White.WithAlpha(0)}, {0.45, colours::White.WithAlpha(0.7)}, {0.55, colours::White.WithAlpha(0.7)}, {0.9, colours::White.WithAlpha(0)}});
}

void SparkleParticle(Painter& p, const SpriteEntry&) {
  // Half the width serves as centre in both directions and as the radius, so the picture should be
  // square; one pixel is held back at the rim.
  const double c = p.Width() / 2.0;
  Sparkle(p, c, c, c - 1, Rgba::Hex(0xfff3a0));
}

void StarParticle(Painter& p, const SpriteEntry&) {
  const double c = p.Width() / 2.0;
  p.Glow(c, c, c, Rgba::Hex(0xffe14a, 0.5));
  p.Star(c, c + 1, c * 0.8, c * 0.36, 5);
  p.FillRadial(c, c, c * 0.8, {{0, colours::White}, {0.5, Rgba::Hex(0xffe14a)}, {1, Rgba::Hex(0xff9a00)}});
}

void CoinBit(Painter& p, const SpriteEntry&) {
  const double c = p.Width() / 2.0;
  p.Coin(c, c, c - 2, kCoinSymbol);
}

void NoteBit(Painter& p, const SpriteEntry&) {
  p.DollarNote(p.Width() / 2.0, p.Height() / 2.0, p.Width() - 6, p.Height() - 6, 0);
}

void DieBit(Painter& p, const SpriteEntry&) {
  Die(p, p.Width() / 2.0, p.Height() / 2.0, p.Width() * 0.8, 12);
}

// A shock ring for hits and bursts.
void Ring(Painter& p, const SpriteEntry&) {
  const double c = p.Width() / 2.0;
  // Radius 0.8c with a stroke of 0.2c reaches out to 0.9c, so the soft ring stays inside the
  // picture. The circle is built again for the second stroke because the first one uses up the
  // path.
  p.Circle(c, c, c * 0.8);
  p.Stroke(colours::White.WithAlpha(0.35), c * 0.2);
  p.Circle(c, c, c * 0.8);
  p.Stroke(colours::White, c * 0.06);
}

// A full-screen backdrop: deep gradient, soft lights, a scatter of stars.
void Backdrop(Painter& p, const SpriteEntry& e) {
  const double w = p.Width(), h = p.Height();
  const std::string style = e.Arg(0, "purple");
  Rgba top = Rgba::Hex(0x3a12a0), bottom = Rgba::Hex(0x12063a), light = Rgba::Hex(0xff4fa0, 0.35);
  if (style == "blue") {
    top = Rgba::Hex(0x1f7ae8);
    bottom = Rgba::Hex(0x0a1a5a);
    light = Rgba::Hex(0x5fe8ff, 0.35);
  } else if (style != "purple") {
    throw DrawerArgumentError("unknown backdrop '" + style + "'");
  }
  cairo_rectangle(p.Cr(), 0, 0, w, h);
  p.FillVertical(top, bottom, 0, h);
  p.Glow(w * 0.5, h * 0.3, w * 0.9, light);
  p.Glow(w * 0.1, h * 0.85, w * 0.5, Rgba::Hex(0x7a3cff, 0.3));
  // Seeded from the size alone, so both styles of one size get the same 120 dots. Adding or
  // reordering draws in the loop below moves the dots that follow.
  SeededRandom random(static_cast<uint32_t>(w + h));
  for (int i = 0; i < 120; ++i) {
    const double x = random.Range(0, w), y = random.Range(0, h), r = random.Range(1, 3.5);
    p.Circle(x, y, r);
    p.Fill(colours::White.WithAlpha(random.Range(0.2, 0.8)));
  }
  for (int i = 0; i < 8; ++i) {
    Sparkle(p, random.Range(0, w), random.Range(0, h), random.Range(8, 18), Rgba::Hex(0xfff3a0, 0.8));
  }
}

// Puffy clouds on a transparent tile; the left and right edges match so the tiles scroll seamlessly.
void Clouds(Painter& p, const SpriteEntry&) {
  const double w = p.Width(), h = p.Height();
  SeededRandom random(77);
  for (int i = 0; i < 9; ++i) {
    const double x = random.Range(0, w), y = random.Range(h * 0.35, h * 0.8), r = random.Range(h * 0.12, h * 0.22);
    // Each cloud is drawn three times, one tile width apart, so what sticks out at one edge comes
    // in at the other: on a 1000 pixel tile a cloud at 980 also appears at -20. The random values
    // are taken before this loop to keep the copies identical.
    for (double shift : {-w, 0.0, w}) {
      for (int puff = 0; puff < 4; ++puff) {
        // Puffs sit at -1.05r, -0.35r, 0.35r and 1.05r from the middle; the odd ones are larger
        // and raised by 0.35r, which gives the bumpy top.
        const double px = x + shift + (puff - 1.5) * r * 0.7, py = y - (puff % 2) * r * 0.35;
        p.Circle(px, py, r * (puff % 2 ? 0.8 : 0.62));
        p.FillVertical(colours::White.WithAlpha(0.55), Rgba::Hex(0xc9b8ff, 0.35), py - r, py + r);
      }
    }
  }
}

// Twinkling stars for a slow parallax layer.
void Starfield(Painter& p, const SpriteEntry&) {
  const double w = p.Width(), h = p.Height();
  SeededRandom random(9);
  for (int i = 0; i < 70; ++i) {
    const double x = random.Range(0, w), y = random.Range(0, h);
    // Indexes 0, 7 and so on up to 63 become 10 sparkles, and the other 60 are plain dots.
    if (i % 7 == 0) {
      Sparkle(p, x, y, random.Range(6, 14), Rgba::Hex(0xfff3a0, 0.9));
    } else {
      p.Circle(x, y, random.Range(1, 2.5));
      p.Fill(colours::White.WithAlpha(random.Range(0.3, 0.9)));
    }
  }
}

// The game's logo for the loading scene.
void Logo(Painter& p, const SpriteEntry&) {
  const double w = p.Width(), h = p.Height();
  // Three overlapping glows make a wide halo that fades out before the picture's edges.
  for (double x : {0.3, 0.5, 0.7}) p.Glow(w * x, h / 2, h * 0.48, Rgba::Hex(0xffd23a, 0.28));
  p.Coin(w * 0.14, h * 0.3, h * 0.13, kCoinSymbol);
  p.Sphere(w * 0.86, h * 0.28, h * 0.11, Rgba::Hex(0xb4ff9a), Rgba::Hex(0x129a3a), Rgba::Hex(0x0b5522), 3);
  p.TextGradient("PEG", w / 2, h * 0.32, h * 0.34, Rgba::Hex(0xfffbd0), Rgba::Hex(0xffb300), Rgba::Hex(0x6a0a8a), h * 0.035, w * 0.6);
  p.TextGradient("DROP", w / 2, h * 0.68, h * 0.4, Rgba::Hex(0xffb0e0), Rgba::Hex(0xff3ca0), Rgba::Hex(0x4a0a6a), h * 0.035, w * 0.8);
  // Repeats the word with a thin white outline over the wide dark one, leaving the dark colour as
  // an outer rim. In the other order the wide outline would hide the white.
  p.TextGradient("DROP", w / 2, h * 0.68, h * 0.4, Rgba::Hex(0xffb0e0), Rgba::Hex(0xff3ca0), colours::White, h * 0.008, w * 0.8);
  Sparkle(p, w * 0.8, h * 0.56, h * 0.07, colours::White);
}

// The application icon: a ball falling through pegs into a lit box. "mono" gives the plain white
// silhouette that notification bars expect.
void AppIcon(Painter& p, const SpriteEntry& e) {
  // The shorter side is the unit and positions count from the top left corner, so in a picture
  // that is not square the icon is not centred.
  const double s = std::min(p.Width(), p.Height());
  const bool mono = e.Arg(0, "colour") == "mono";
  if (mono) {
    const Rgba white = colours::White;
    for (int row = 0; row < 3; ++row) {
      // Rows of 3, 2 and 3 pegs; the middle row moves right by 0.125, half the spacing, to sit
      // between its neighbours at 0.375 and 0.625.
      for (int i = 0; i < 3 - row % 2; ++i) {
        p.Circle(s * (0.25 + i * 0.25 + (row % 2) * 0.125), s * (0.3 + row * 0.17), s * 0.05);
        p.Fill(white);
      }
    }
    p.Circle(s * 0.5, s * 0.16, s * 0.12);
    p.Fill(white);
    p.RoundedRect(s * 0.3, s * 0.78, s * 0.4, s * 0.16, s * 0.05);
    p.Fill(white);
    return;
  }
  // A missing argument reads as "colour" and passes, so the empty fallback in the message is never
  // used.
  if (e.Arg(0, "colour") != "colour") throw DrawerArgumentError("unknown icon style '" + e.Arg(0, "") + "'");
  const double m = s * 0.04, r = s * 0.22;
  p.RoundedRect(m, m, s - 2 * m, s - 2 * m, r);
  p.FillVertical(Rgba::Hex(0x8a4cff), Rgba::Hex(0x2a0d7a), m, s - m, true);
  p.Stroke(colours::White, s * 0.03);
  p.Glow(s * 0.5, s * 0.3, s * 0.5, Rgba::Hex(0xff6ad0, 0.35));
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i < 4 - row % 2; ++i) {
      const double x = s * (0.2 + i * 0.2 + (row % 2) * 0.1), y = s * (0.36 + row * 0.14);
      // The outline is held at one pixel or more: at 48 pixels 0.006 of the size would be only
      // 0.29.
      p.Sphere(x, y, s * 0.035, colours::White, Rgba::Hex(0x59b8ff), Rgba::Hex(0x1d5fd0), std::max(1.0, s * 0.006));
    }
  }
  p.GlossyBox(s * 0.3, s * 0.74, s * 0.4, s * 0.16, s * 0.05, Rgba::Hex(0xfff08a), Rgba::Hex(0xff9a00), colours::White, s * 0.015);
  p.Text("x100", s * 0.5, s * 0.815, s * 0.08, colours::White, Rgba::Hex(0x8a3a00), s * 0.008);
  p.Sphere(s * 0.56, s * 0.2, s * 0.11, Rgba::Hex(0xfff08a), Rgba::Hex(0xe08a00), Rgba::Hex(0x8a4300), s * 0.012);
  p.Text("$", s * 0.56, s * 0.2, s * 0.12, colours::White, Rgba::Hex(0x8a4300), s * 0.008);
  Sparkle(p, s * 0.78, s * 0.14, s * 0.06, Rgba::Hex(0xfff3a0));
}

}  // namespace

// These names are what the catalogue's drawer column must contain; renaming one makes Render fail
// for entries that still use the old name.
void RegisterEffectArt(DrawerRegistry& registry) {
  registry.Add("flow_light", FlowLight);
  registry.Add("sparkle", SparkleParticle);
  registry.Add("star_particle", StarParticle);
  registry.Add("coin_bit", CoinBit);
  registry.Add("note_bit", NoteBit);
  registry.Add("die_bit", DieBit);
  registry.Add("ring", Ring);
  registry.Add("backdrop", Backdrop);
  registry.Add("clouds", Clouds);
  registry.Add("starfield", Starfield);
  registry.Add("logo", Logo);
  registry.Add("app_icon", AppIcon);
}

#pragma once
// A colour with straight (not premultiplied) alpha, channels 0..1.

#include <algorithm>
#include <cstdint>

struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;

  // 0xRRGGBB, the way designers write colours.
  static constexpr Rgba Hex(uint32_t rgb, double alpha = 1) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
  }
  // Mixes towards white (t > 0) or black (t < 0).
  Rgba Shade(double t) const {
    const double target = t > 0 ? 1.0 : 0.0;
    const double k = std::clamp(t > 0 ? t : -t, 0.0, 1.0);
    return {r + (target - r) * k, g + (target - g) * k, b + (target - b) * k, a};
  }
  Rgba WithAlpha(double alpha) const { return {r, g, b, alpha}; }
};

// The shared neutrals and the coin golds; everything else is named where it is drawn.
namespace colours {
inline constexpr Rgba White = Rgba::Hex(0xffffff);
inline constexpr Rgba Black = Rgba::Hex(0x000000);
inline constexpr Rgba Gold = Rgba::Hex(0xffc21a);
inline constexpr Rgba GoldLight = Rgba::Hex(0xfff18a);
inline constexpr Rgba GoldDark = Rgba::Hex(0xc26a00);
}  // namespace colours

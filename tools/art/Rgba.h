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
  Rgba Mix(const Rgba& other, double t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
  }
};

namespace colours {
inline constexpr Rgba White = Rgba::Hex(0xffffff);
inline constexpr Rgba Black = Rgba::Hex(0x000000);
inline constexpr Rgba Gold = Rgba::Hex(0xffc21a);
inline constexpr Rgba GoldLight = Rgba::Hex(0xfff18a);
inline constexpr Rgba GoldDark = Rgba::Hex(0xc26a00);
inline constexpr Rgba Outline = Rgba::Hex(0x4a1d6e);
inline constexpr Rgba Green = Rgba::Hex(0x3ccf4e);
inline constexpr Rgba GreenDark = Rgba::Hex(0x17843a);
inline constexpr Rgba Blue = Rgba::Hex(0x2f9bff);
inline constexpr Rgba Orange = Rgba::Hex(0xff9a1f);
inline constexpr Rgba Red = Rgba::Hex(0xff4d4d);
inline constexpr Rgba Grey = Rgba::Hex(0xa6acb8);
inline constexpr Rgba Purple = Rgba::Hex(0x8a3cf0);
inline constexpr Rgba Pink = Rgba::Hex(0xff5fb7);
inline constexpr Rgba Cyan = Rgba::Hex(0x2fe0f0);
}  // namespace colours

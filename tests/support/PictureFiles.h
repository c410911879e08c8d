#pragma once
// Picture files made in memory for the decoder's tests: PNG of every colour type, bit depth and
// interlacing through libpng, JPEG through libjpeg, and the other formats a server might send.
// Every pixel has the same colour, so a test can check one.
#include <cstdint>
#include <string>

namespace testing_support {

// The colour of every pixel, as 8-bit red, green, blue, alpha (gray pictures use the red value).
inline constexpr uint8_t kPictureRed = 200, kPictureGreen = 40, kPictureBlue = 90, kPictureAlpha = 128;

// colorType and bitDepth as libpng takes them (PNG_COLOR_TYPE_*); a palette picture has one entry,
// half transparent through its tRNS chunk; alpha is kPictureAlpha, except opaque for RGB and gray.
std::string EncodePng(uint32_t width, uint32_t height, int colorType, int bitDepth, bool interlaced = false);
// The signature and the header chunk of a PNG claiming this size, then its end: no pixels at all.
std::string PngHeaderOnly(uint32_t width, uint32_t height);
std::string EncodeJpeg(uint32_t width, uint32_t height, bool gray = false, bool progressive = false);
// A JPEG whose frame header is rewritten to claim this size.
std::string JpegClaiming(uint16_t width, uint16_t height);
std::string EncodeBmp(int width, int height);
// A 1 x 1 GIF.
std::string Gif();

}  // namespace testing_support

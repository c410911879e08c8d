// The decoder of downloaded pictures: every kind of PNG and JPEG becomes its pixels; other
// formats, pictures beyond the pixel budget and damaged files are refused with the reason.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <string>

#include "platform/render/PictureDecoder.h"
#include "support/PictureFiles.h"

using namespace testing_support;
namespace PictureDecoder = platform::PictureDecoder;

namespace {
// The channels are int, not bytes, so that an expected and a decoded value can be subtracted and
// the difference may be negative before std::abs takes it.
struct Rgba {
  int r, g, b, a;
};

// The first pixel, whatever the surface's layout.
Rgba FirstPixel(SDL_Surface* surface) {
  // RGBA32 names a byte order in memory, not a packed number, so p[0] to p[3] are red, green, blue
  // and alpha on any machine. Only the converted copy is freed here; the surface passed in still
  // belongs to the caller.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  auto* p = static_cast<const uint8_t*>(rgba->pixels);
  Rgba pixel{p[0], p[1], p[2], p[3]};
  SDL_FreeSurface(rgba);
  return pixel;
}
}  // namespace

TEST(PictureDecoderTest, EveryKindOfPngAndJpegIsDecoded) {
  const Rgba colour{kPictureRed, kPictureGreen, kPictureBlue, 255};
  const Rgba translucent{kPictureRed, kPictureGreen, kPictureBlue, kPictureAlpha};
  // A gray picture is expected to carry the red value in all three colour channels.
  const Rgba gray{kPictureRed, kPictureRed, kPictureRed, 255};
  struct Case {
    const char* name;
    std::string bytes;
    int width, height;
    Rgba pixel;
    int tolerance;  // JPEG is lossy
  };
  // The sizes are mostly small and uneven, so that rows of odd length are covered too. The 2048 x
  // 2048 case holds 4194304 pixels, exactly the most the decoder takes, and so must still pass.
  const Case cases[] = {
      {"PNG RGB", EncodePng(48, 32, PNG_COLOR_TYPE_RGB, 8), 48, 32, colour, 0},
      {"PNG RGBA", EncodePng(48, 32, PNG_COLOR_TYPE_RGB_ALPHA, 8), 48, 32, translucent, 0},
      {"PNG RGB, 16 bits", EncodePng(9, 7, PNG_COLOR_TYPE_RGB, 16), 9, 7, colour, 0},
      {"PNG RGB, interlaced", EncodePng(33, 17, PNG_COLOR_TYPE_RGB, 8, true), 33, 17, colour, 0},
      {"PNG gray", EncodePng(5, 5, PNG_COLOR_TYPE_GRAY, 8), 5, 5, gray, 0},
      {"PNG gray, 1 bit", EncodePng(13, 3, PNG_COLOR_TYPE_GRAY, 1), 13, 3, Rgba{255, 255, 255, 255}, 0},
      {"PNG gray and alpha", EncodePng(5, 5, PNG_COLOR_TYPE_GRAY_ALPHA, 8),
       5, 5, Rgba{kPictureRed, kPictureRed, kPictureRed, kPictureAlpha}, 0},
      {"PNG palette with transparency", EncodePng(6, 4, PNG_COLOR_TYPE_PALETTE, 8), 6, 4, translucent, 0},
      {"PNG at the pixel budget", EncodePng(2048, 2048, PNG_COLOR_TYPE_GRAY, 8), 2048, 2048, gray, 0},
      {"JPEG", EncodeJpeg(40, 24), 40, 24, colour, 8},
      {"JPEG gray", EncodeJpeg(40, 24, true), 40, 24, gray, 8},
      {"JPEG progressive", EncodeJpeg(40, 24, false, true), 40, 24, colour, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    SDL_Surface* surface = PictureDecoder::Decode(c.bytes, error);
    ASSERT_TRUE(surface) << error;
    EXPECT_EQ(surface->w, c.width);
    EXPECT_EQ(surface->h, c.height);
    // One pixel stands for the picture, so these checks tell a wrong colour or channel order but
    // not a fault further along a row.
    Rgba got = FirstPixel(surface);
    EXPECT_LE(std::abs(got.r - c.pixel.r), c.tolerance);
    EXPECT_LE(std::abs(got.g - c.pixel.g), c.tolerance);
    EXPECT_LE(std::abs(got.b - c.pixel.b), c.tolerance);
    // Alpha gets no tolerance even for JPEG: that format carries none, so the decoded pixel must
    // be fully opaque.
    EXPECT_EQ(got.a, c.pixel.a);
    SDL_FreeSurface(surface);
  }
}

TEST(PictureDecoderTest, OtherFormatsPicturesBeyondTheBudgetAndDamagedOnesAreRefused) {
  std::string png = EncodePng(64, 64, PNG_COLOR_TYPE_RGB, 8);
  std::string jpeg = EncodeJpeg(64, 64);
  // A restart marker in the middle of the coded data, where none belongs.
  std::string scrambled = jpeg;
  // Two bytes replace two, so the file keeps its length and its last six bytes: the damage lies in
  // the data and not in a missing end.
  scrambled.replace(scrambled.size() - 8, 2, "\xFF\xD3");
  struct Case {
    const char* name;
    std::string bytes;
    // A part of the expected message, searched for within the error, so most cases name only the
    // piece that tells their reason from the others.
    const char* why;
  };
  // Both limits are tried on their own: 4097 x 1 has few pixels but too long a side, while 2049 x
  // 2048 has allowed sides but 4196352 pixels, 2048 too many. The claimed sizes come with no pixel
  // data, so they must be judged from the header: 16 x 16 without pixels is called damaged, 100000
  // x 100000 is refused for its size. 4294967295 must be printed as it is and not wrap to a
  // negative number.
  const Case cases[] = {
      {"a PNG header claiming 100000 x 100000", PngHeaderOnly(100000, 100000),
       "the picture is 100000 x 100000 pixels; at most 4096 on a side and 4194304 in all are taken"},
      {"a PNG header claiming 4294967295 x 1", PngHeaderOnly(0xFFFFFFFF, 1), "4294967295 x 1 pixels"},
      {"a PNG header claiming no pixels", PngHeaderOnly(0, 5), "0 x 5 pixels"},
      {"a PNG wider than a side may be", EncodePng(4097, 1, PNG_COLOR_TYPE_GRAY, 8), "4097 x 1 pixels"},
      {"a PNG past the pixel budget", EncodePng(2049, 2048, PNG_COLOR_TYPE_GRAY, 8), "2049 x 2048 pixels"},
      {"a PNG cut short", png.substr(0, png.size() / 2), "damaged PNG"},
      {"a PNG header without pixels", PngHeaderOnly(16, 16), "damaged PNG"},
      {"a PNG signature alone", png.substr(0, 8), "damaged PNG: no header chunk"},
      {"a JPEG claiming 60000 x 60000", JpegClaiming(60000, 60000), "60000 x 60000 pixels"},
      {"a JPEG cut short", jpeg.substr(0, jpeg.size() / 2), "damaged JPEG"},
      {"a JPEG with scrambled data", scrambled, "damaged JPEG"},
      {"a BMP", EncodeBmp(4, 4), "not a PNG or JPEG picture"},
      {"a GIF", Gif(), "not a PNG or JPEG picture"},
      {"a web page", "<html><body>Not here</body></html>", "not a PNG or JPEG picture"},
      {"nothing", "", "the body is empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    SDL_Surface* surface = PictureDecoder::Decode(c.bytes, error);
    EXPECT_FALSE(surface);
    // SDL ignores a null surface, so this does nothing when the picture was refused and prevents a
    // leak when the expectation above fails.
    SDL_FreeSurface(surface);
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
}

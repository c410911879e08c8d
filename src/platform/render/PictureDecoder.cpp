/*
 * Turns a PNG or JPEG held in memory into a new SDL surface. Decode picks the decoder by
 * signature; both decoders check the header's size against the same budget before making a
 * surface, then have the library write rows straight into its pixels. Library errors come back by
 * longjmp rather than by return value, so what a jump must clean up is declared before setjmp. On
 * failure the surface is freed, the reason is in error and the result is null.
 */
#include "platform/render/PictureDecoder.h"

// jpeglib.h uses FILE and size_t without including their headers.
#include <cstdio>

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <vector>

namespace platform::PictureDecoder {
namespace {

constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr unsigned char kJpegSignature[] = {0xFF, 0xD8, 0xFF};
// Ancillary chunks (texts, profiles) are never needed here: a few, each small.
constexpr png_uint_32 kPngChunkCount = 64;
constexpr png_alloc_size_t kPngChunkBytes = 256 * 1024;
// A progressive picture of the largest size keeps its coefficients in memory (about 25 MB);
// ordinary ones have about ten scans, a crafted one can have thousands, each a pass over it all.
constexpr long kJpegMemoryBytes = 64L << 20;
constexpr int kJpegMaxScans = 100;

bool Starts(std::string_view bytes, const unsigned char* signature, size_t size) {
  return bytes.size() >= size && std::equal(signature, signature + size, reinterpret_cast<const unsigned char*>(bytes.data()));
}

// Both sides are 32-bit values widened to 64 bits, so the product cannot wrap. The limits are
// inclusive: 4096 x 1024 is exactly kMaxPixels and passes, 4096 x 1025 does not.
bool WithinBudget(uint64_t width, uint64_t height, std::string& error) {
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) {
    error = "the picture is " + std::to_string(width) + " x " + std::to_string(height) + " pixels; at most " +
            std::to_string(kMaxSide) + " on a side and " + std::to_string(kMaxPixels) + " in all are taken";
    return false;
  }
  return true;
}

// Each byte is widened before its shift, since a promoted int would overflow on a top byte of 0x80
// or more. Bytes 00 00 01 02 give 258.
uint32_t BigEndian(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// Given to libpng as both its error pointer and its read pointer, so the two callbacks share it.
// It must outlive the read struct.
struct PngSource {
  std::string_view bytes;
  size_t at = 0;
  std::string* error;
};

void PngFailed(png_structp png, png_const_charp message) {
  *static_cast<PngSource*>(png_get_error_ptr(png))->error = std::string("damaged PNG: ") + message;
  // An error handler must not return to libpng; this lands at the setjmp in DecodePng.
  png_longjmp(png, 1);
}

void PngRead(png_structp png, png_bytep out, size_t length) {
  auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
  // Compared with what is left, not by adding to at: at never exceeds the size, so the subtraction
  // cannot wrap.
  if (length > source->bytes.size() - source->at) png_error(png, "the file ends early");
  std::copy_n(source->bytes.data() + source->at, length, out);
  source->at += length;
}

SDL_Surface* DecodePng(std::string_view bytes, std::string& error) {
  // The size comes from the header chunk, before libpng allocates anything for the picture.
  auto* header = reinterpret_cast<const unsigned char*>(bytes.data());
  // 8 bytes of signature, 4 of chunk length, the chunk type at 12, the width at 16 and the height
  // at 20 make the 24 bytes needed.
  if (bytes.size() < 24 || std::string_view(bytes.data() + 12, 4) != "IHDR") {
    error = "damaged PNG: no header chunk";
    return nullptr;
  }
  uint32_t width = BigEndian(header + 16), height = BigEndian(header + 20);
  if (!WithinBudget(width, height, error)) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height), 32,
                                                        SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    error = std::string("no memory for the pixels: ") + SDL_GetError();
    return nullptr;
  }
  // Built before setjmp, so an error jump skips no destructor. Rows are placed by pitch, which may
  // be more than width * 4.
  std::vector<png_bytep> rows(height);
  for (uint32_t y = 0; y < height; ++y)
    rows[y] = static_cast<png_bytep>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;

  PngSource source{bytes, 0, &error};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, PngFailed, [](png_structp, png_const_charp) {});
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Volatile because it changes after setjmp and is read after a possible jump, when an ordinary
  // local could hold a stale value.
  volatile bool decoded = false;
  if (!info) {
    error = "libpng cannot start";
  } else if (setjmp(png_jmpbuf(png)) == 0) {
    png_set_user_limits(png, kMaxSide, kMaxSide);
    png_set_chunk_cache_max(png, kPngChunkCount);
    png_set_chunk_malloc_max(png, kPngChunkBytes);
    png_set_read_fn(png, &source, PngRead);
    png_read_info(png, info);
    // Every kind of PNG becomes 8-bit RGBA.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Adds an opaque fourth byte only to pixels that still have no alpha.
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // libpng writes whole rows through the pointers, so its final layout must match the surface
    // exactly: 4 bytes a pixel, 400 for a width of 100.
    if (png_get_image_width(png, info) != width || png_get_image_height(png, info) != height ||
        png_get_rowbytes(png, info) != size_t{width} * 4) {
      error = "damaged PNG: its layout cannot be read";
    } else {
      png_read_image(png, rows.data());
      decoded = true;
    }
  }
  // Reached on success, on an error jump and when creation failed; null pointers are accepted.
  png_destroy_read_struct(&png, &info, nullptr);
  if (decoded) return surface;
  SDL_FreeSurface(surface);
  return nullptr;
}

// manager must stay the first member: JpegFail casts the library's jpeg_error_mgr pointer back to
// this struct.
struct JpegFailure {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  std::string* error;
};

// Leaves through the jump with why in the error text; nothing with a destructor is alive here,
// nor in the library frames the jump skips.
[[noreturn]] void JpegFail(j_common_ptr jpeg, const char* why) {
  auto* failure = reinterpret_cast<JpegFailure*>(jpeg->err);
  failure->error->assign("damaged JPEG: ").append(why);
  std::longjmp(failure->jump, 1);
}

[[noreturn]] void JpegLibraryFail(j_common_ptr jpeg) {
  char text[JMSG_LENGTH_MAX];
  jpeg->err->format_message(jpeg, text);
  JpegFail(jpeg, text);
}

SDL_Surface* DecodeJpeg(std::string_view bytes, std::string& error) {
  jpeg_decompress_struct jpeg{};
  JpegFailure failure{};
  failure.error = &error;
  // jpeg_std_error fills in the whole manager, so the handlers are replaced after it, and before
  // jpeg_create_decompress, which can already fail.
  jpeg.err = jpeg_std_error(&failure.manager);
  failure.manager.error_exit = JpegLibraryFail;
  // A warning means corrupt data, which libjpeg would paper over at length: stop there.
  failure.manager.emit_message = [](j_common_ptr j, int level) {
    if (level < 0) JpegLibraryFail(j);
  };
  failure.manager.output_message = [](j_common_ptr) {};
  jpeg_progress_mgr progress{};
  progress.progress_monitor = [](j_common_ptr j) {
    if (reinterpret_cast<j_decompress_ptr>(j)->input_scan_number > kJpegMaxScans)
      JpegFail(j, "too many scans");
  };
  // The pointer itself is volatile: it is set after setjmp and freed after a jump. It is still
  // null if the failure comes earlier, which SDL_FreeSurface accepts.
  SDL_Surface* volatile surface = nullptr;
  if (setjmp(failure.jump) != 0) {
    jpeg_destroy_decompress(&jpeg);
    SDL_FreeSurface(surface);
    return nullptr;
  }
  jpeg_create_decompress(&jpeg);
  // Creation clears the struct apart from err and sets up mem, so this limit and progress can only
  // be set after it.
  jpeg.mem->max_memory_to_use = kJpegMemoryBytes;
  jpeg.progress = &progress;
  jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&jpeg, TRUE);
  if (!WithinBudget(jpeg.image_width, jpeg.image_height, error)) {
    jpeg_destroy_decompress(&jpeg);
    return nullptr;
  }
  // Straight into the layout opaque pictures are kept in (XRGB8888, blue first in memory).
  jpeg.out_color_space = JCS_EXT_BGRX;
  // Fixes output_width and output_height. For a multi-scan picture it also reads all the scans, so
  // the scan limit can stop it here, before the surface exists.
  jpeg_start_decompress(&jpeg);
  surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(jpeg.output_width), static_cast<int>(jpeg.output_height),
                                           32, SDL_PIXELFORMAT_RGB888);
  if (!surface) JpegFail(reinterpret_cast<j_common_ptr>(&jpeg), "no memory for the pixels");
  while (jpeg.output_scanline < jpeg.output_height) {
    JSAMPROW row = static_cast<JSAMPROW>(surface->pixels) + static_cast<ptrdiff_t>(jpeg.output_scanline) * surface->pitch;
    jpeg_read_scanlines(&jpeg, &row, 1);
  }
  // An error or warning while finishing still jumps back, and the complete surface is dropped.
  jpeg_finish_decompress(&jpeg);
  jpeg_destroy_decompress(&jpeg);
  return surface;
}

}  // namespace

// error is written only on failure; after a success it keeps its earlier text, so callers must
// test the pointer.
SDL_Surface* Decode(std::string_view bytes, std::string& error) {
  if (Starts(bytes, kPngSignature, sizeof kPngSignature)) return DecodePng(bytes, error);
  if (Starts(bytes, kJpegSignature, sizeof kJpegSignature)) return DecodeJpeg(bytes, error);
  error = bytes.empty() ? "the body is empty" : "not a PNG or JPEG picture";
  return nullptr;
}

}  // namespace platform::PictureDecoder

/*
 * Builds small picture files as byte strings, without touching the disk. The PNG, JPEG and BMP
 * encoders hand a memory target to libpng, libjpeg and SDL, while the GIF is a fixed byte table.
 * PNG and JPEG pictures are one colour throughout, so a single row is prepared and written for
 * every line. The two functions that claim a size of their own work on the bytes directly: one
 * assembles PNG chunks by hand, the other patches a finished JPEG.
 */
#include "PictureFiles.h"

#include <SDL.h>
#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace testing_support {
namespace {

// libpng calls this for each piece of output; the io pointer is the string given to
// png_set_write_fn.
void Append(png_structp png, png_bytep data, size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// Highest byte first, as PNG stores its numbers: 1080 is 0x438 and becomes 00 00 04 38.
void BigEndian(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// The length counts the data alone, but the checksum covers the type and the data. An empty IEND
// therefore takes 12 bytes: length 0, four letters, checksum.
void Chunk(std::string& out, const char* type, const std::string& data) {
  BigEndian(out, static_cast<uint32_t>(data.size()));
  std::string body = type + data;
  out += body;
  BigEndian(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size())));
}

}  // namespace

std::string EncodePng(uint32_t width, uint32_t height, int colorType, int bitDepth, bool interlaced) {
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back here, where setjmp then returns nonzero; the jump
  // becomes an exception.
  if (setjmp(png_jmpbuf(png))) throw std::runtime_error("the PNG cannot be written");
  png_set_write_fn(png, &out, Append, nullptr);
  png_set_IHDR(png, info, width, height, bitDepth, colorType, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::vector<uint8_t> samples;  // one pixel's samples, 8 bits each
  switch (colorType) {
    case PNG_COLOR_TYPE_PALETTE: {
      png_color entry{kPictureRed, kPictureGreen, kPictureBlue};
      png_set_PLTE(png, info, &entry, 1);
      png_byte alpha = kPictureAlpha;
      png_set_tRNS(png, info, &alpha, 1, nullptr);
      // The sample is an index into the palette, not a colour.
      samples = {0};
      break;
    }
    case PNG_COLOR_TYPE_GRAY: samples = {kPictureRed}; break;
    case PNG_COLOR_TYPE_GRAY_ALPHA: samples = {kPictureRed, kPictureAlpha}; break;
    case PNG_COLOR_TYPE_RGB: samples = {kPictureRed, kPictureGreen, kPictureBlue}; break;
    default: samples = {kPictureRed, kPictureGreen, kPictureBlue, kPictureAlpha}; break;
  }
  png_write_info(png, info);
  // Samples below 8 bits are only used with gray 0 or 255 here; 16 bits repeat the byte.
  std::vector<uint8_t> row;
  for (uint32_t x = 0; x < width; ++x)
    for (uint8_t sample : samples) {
      // Doubling the byte scales it exactly: 200 becomes 0xC8C8, which is 200 * 257, and byte
      // order does not matter.
      if (bitDepth == 16) row.push_back(sample);
      row.push_back(sample);
    }
  // Rows are packed and rounded up to whole bytes: 10 pixels of 1 bit take (10 + 7) / 8 = 2 bytes.
  // All bits set is white in gray.
  if (bitDepth < 8) row.assign((size_t{width} * bitDepth + 7) / 8, 0xFF);
  // Gives 7 passes for Adam7 and 1 otherwise. Each pass is fed every full row, and libpng picks
  // out the pixels it needs.
  int passes = png_set_interlace_handling(png);
  for (int pass = 0; pass < passes; ++pass)
    for (uint32_t y = 0; y < height; ++y) png_write_row(png, row.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

std::string PngHeaderOnly(uint32_t width, uint32_t height) {
  std::string out = "\x89PNG\r\n\x1a\n";
  std::string header;
  BigEndian(header, width);
  BigEndian(header, height);
  // The explicit length keeps the zero bytes, which would otherwise end the literal early.
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB, not interlaced
  Chunk(out, "IHDR", header);
  Chunk(out, "IEND", "");
  return out;
}

std::string EncodeJpeg(uint32_t width, uint32_t height, bool gray, bool progressive) {
  jpeg_compress_struct jpeg{};
  jpeg_error_mgr errors{};
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates and grows this buffer itself, so it is freed here after the copy; the size
  // is final only after jpeg_finish_compress.
  jpeg_mem_dest(&jpeg, &buffer, &size);
  jpeg.image_width = width;
  jpeg.image_height = height;
  jpeg.input_components = gray ? 1 : 3;
  jpeg.in_color_space = gray ? JCS_GRAYSCALE : JCS_RGB;
  // The defaults depend on the input colour space, so it is set first, and quality and progression
  // adjust them afterwards.
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, 95, TRUE);
  if (progressive) jpeg_simple_progression(&jpeg);
  jpeg_start_compress(&jpeg, TRUE);
  std::vector<uint8_t> row;
  for (uint32_t x = 0; x < width; ++x)
    if (gray)
      row.push_back(kPictureRed);
    else
      row.insert(row.end(), {kPictureRed, kPictureGreen, kPictureBlue});
  while (jpeg.next_scanline < height) {
    JSAMPROW line = row.data();
    jpeg_write_scanlines(&jpeg, &line, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  std::string out(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return out;
}

std::string JpegClaiming(uint16_t width, uint16_t height) {
  // The default is not progressive, which matters because a progressive frame starts with FF C2
  // and the search would miss it.
  std::string out = EncodeJpeg(8, 8);
  // The baseline frame header: FF C0, its length, the precision, then height and width.
  size_t frame = out.find("\xFF\xC0");
  if (frame == std::string::npos) throw std::runtime_error("no frame header");
  // Offsets count from the marker: 2 bytes of marker, 2 of length, 1 of precision. A height of
  // 5000 is 0x1388, so 0x13 goes to +5 and 0x88 to +6.
  out[frame + 5] = static_cast<char>(height >> 8);
  out[frame + 6] = static_cast<char>(height & 0xFF);
  out[frame + 7] = static_cast<char>(width >> 8);
  out[frame + 8] = static_cast<char>(width & 0xFF);
  return out;
}

std::string EncodeBmp(int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  // The memory stream cannot grow, so there is room for 4 bytes a pixel plus 64 KB for headers;
  // the string is cut to the written length afterwards.
  std::string out(64 * 1024 + size_t(width) * height * 4, '\0');
  SDL_RWops* stream = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
  // The 0 leaves the stream open, so its position can still be read.
  SDL_SaveBMP_RW(surface, stream, 0);
  out.resize(static_cast<size_t>(SDL_RWtell(stream)));
  SDL_RWclose(stream);
  SDL_FreeSurface(surface);
  return out;
}

std::string Gif() {
  static const unsigned char bytes[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80,
                                        0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04,
                                        0x01, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01,
                                        0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
  return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

}  // namespace testing_support

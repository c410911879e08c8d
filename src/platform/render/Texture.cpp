#include "platform/render/Texture.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <fstream>

#include "platform/render/PictureDecoder.h"
#include "platform/render/Renderer.h"
#include "platform/engine/Log.h"

namespace platform {

namespace {
bool AllOpaque(SDL_Surface* surface) {
  if (surface->format->Amask == 0) return true;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return false;
  bool opaque = true;
  for (int y = 0; y < argb->h && opaque; ++y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + static_cast<ptrdiff_t>(y) * argb->pitch);
    for (int x = 0; x < argb->w; ++x)
      if ((row[x] >> 24) != 0xFF) {
        opaque = false;
        break;
      }
  }
  SDL_FreeSurface(argb);
  return opaque;
}

uint32_t BigEndian(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// The size in a PNG file's header (signature, then the IHDR chunk); false when it is not one.
bool PngSize(const std::filesystem::path& file, int& width, int& height, std::string& error) {
  static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::array<unsigned char, 24> header{};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) {
    error = in.is_open() ? "shorter than a PNG header" : "cannot be read";
    return false;
  }
  if (!std::equal(kSignature.begin(), kSignature.end(), header.begin()) ||
      std::string_view(reinterpret_cast<const char*>(header.data()) + 12, 4) != "IHDR") {
    error = "not a PNG file";
    return false;
  }
  uint32_t w = BigEndian(header.data() + 16), h = BigEndian(header.data() + 20);
  if (w == 0 || h == 0 || w > INT32_MAX || h > INT32_MAX) {
    error = "the PNG header gives a size of " + std::to_string(w) + " x " + std::to_string(h);
    return false;
  }
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// An 8-bit true-colour PNG without transparency (the full-screen backgrounds) is read straight
// into XRGB8888, the layout both renderers keep opaque pictures in, so that its upload copies the
// pixels instead of converting each one (5 ms for a 1080 x 1920 picture). Null for every other
// kind of PNG and for a damaged one, which SDL_image then reads or reports.
SDL_Surface* ReadOpaqueTrueColourPng(const std::filesystem::path& file) {
  FILE* in = std::fopen(file.c_str(), "rb");
  if (!in) return nullptr;
  // Errors come back here through the jump, quietly: SDL_image reports them on its own try.
  png_structp png = png_create_read_struct(
      PNG_LIBPNG_VER_STRING, nullptr, [](png_structp p, png_const_charp) { png_longjmp(p, 1); },
      [](png_structp, png_const_charp) {});
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  SDL_Surface* volatile surface = nullptr;
  if (info && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, in);
    png_read_info(png, info);
    if (png_get_color_type(png, info) == PNG_COLOR_TYPE_RGB && png_get_bit_depth(png, info) == 8 &&
        png_get_interlace_type(png, info) == PNG_INTERLACE_NONE && !png_get_valid(png, info, PNG_INFO_tRNS)) {
      int width = static_cast<int>(png_get_image_width(png, info));
      int height = static_cast<int>(png_get_image_height(png, info));
      png_set_bgr(png);
      png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
      surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
      for (int y = 0; surface && y < height; ++y)
        png_read_row(png, static_cast<png_bytep>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch, nullptr);
    }
  } else if (surface) {
    SDL_FreeSurface(surface);
    surface = nullptr;
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(in);
  return surface;
}
}  // namespace

Texture::Texture(SDL_Surface* surface, std::string name)
    : surface_(surface), name_(std::move(name)), width_(surface->w), height_(surface->h), decoded_(true),
      opaque_(AllOpaque(surface)), opacityKnown_(true) {}

Texture::Texture(std::filesystem::path file, std::string name, int width, int height)
    : file_(std::move(file)), name_(std::move(name)), width_(width), height_(height) {}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& file, std::string name, std::string& error) {
  int width = 0, height = 0;
  if (!PngSize(file, width, height, error)) return nullptr;
  return std::shared_ptr<Texture>(new Texture(file, std::move(name), width, height));
}

void Texture::DecodeFile() {
  decoded_ = true;
  opacityKnown_ = true;  // a damaged file is tried once
  surface_ = ReadOpaqueTrueColourPng(file_);
  if (!surface_) surface_ = IMG_Load(file_.c_str());
  if (!surface_) {
    Log::Error("sprite file {} cannot be decoded: {}", file_.string(), IMG_GetError());
    return;
  }
  opaque_ = AllOpaque(surface_);
}

void Texture::ReleasePixels() {
  SDL_FreeSurface(surface_);
  surface_ = nullptr;
  decoded_ = false;
}

SDL_Surface* Texture::surface() {
  if (!decoded_) DecodeFile();
  return surface_;
}

bool Texture::opaque() {
  if (!opacityKnown_) DecodeFile();
  return opaque_;
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name) {
  if (!surface) return nullptr;
  return std::shared_ptr<Texture>(new Texture(surface, std::move(name)));
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes, std::string name, std::string& error) {
  return FromSurface(PictureDecoder::Decode(bytes, error), std::move(name));
}

Texture::~Texture() {
  // Textures of a renderer that is gone were freed with it.
  Renderer* current = Renderer::Current();
  if (uploaded_ && current && current->generation() == uploadedFor_) SDL_DestroyTexture(uploaded_);
  if (surface_) SDL_FreeSurface(surface_);
}

SDL_Texture* Texture::Get(Renderer& renderer) {
  if (uploadedFor_ == renderer.generation()) return uploaded_;
  uploadedFor_ = renderer.generation();
  uploaded_ = nullptr;
  if (!surface()) return nullptr;
  uploaded_ = SDL_CreateTextureFromSurface(renderer.sdl(), surface_);
  if (!uploaded_) {
    Log::Error("texture \"{}\" cannot be uploaded: {}", name_, SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(uploaded_, SDL_BLENDMODE_BLEND);
  // The window's renderer keeps a copy of its own (the software GL driver in memory too); the one
  // of its first frame is followed by the accelerated renderer, which uploads the pixels again.
  if (renderer.window() && !renderer.firstFrameInSoftware() && !file_.empty()) ReleasePixels();
  return uploaded_;
}

}  // namespace platform

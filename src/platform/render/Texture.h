#pragma once
// Decoded pixels and their upload to the current renderer. The surface is kept so that a texture
// survives a renderer change (a test opening a second offscreen target) and can be read back.
// A texture made from a picture file knows its size from the file's header and decodes the pixels
// when they are first needed (drawn, read or tested for transparency), so that a start does not
// decode every picture the scene refers to. Once a window's renderer holds its copy, the file's
// pixels are let go and decoded again only if they are wanted once more.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Renderer;

class Texture {
 public:
  // Takes ownership of the surface.
  static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name);
  // Decodes a picture from outside, PNG or JPEG within the limits of PictureDecoder; null with the
  // reason in error otherwise. Touches no renderer, so it may run on a worker thread.
  static std::shared_ptr<Texture> Decode(std::string_view bytes, std::string name, std::string& error);
  // A PNG file decoded on first use; null with the reason in error when its header cannot be read.
  static std::shared_ptr<Texture> FromFile(const std::filesystem::path& file, std::string name, std::string& error);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  // No pixel is even partly transparent: drawing it fully opaque needs no blending.
  bool opaque();
  // The pixels; null when the file turned out to be damaged (logged once).
  SDL_Surface* surface();
  bool decoded() const { return decoded_; }
  // The renderer's copy, uploaded on first use; null when the upload fails (logged once).
  SDL_Texture* Get(Renderer& renderer);

 private:
  Texture(SDL_Surface* surface, std::string name);
  Texture(std::filesystem::path file, std::string name, int width, int height);
  void DecodeFile();
  void ReleasePixels();

  SDL_Surface* surface_ = nullptr;
  std::filesystem::path file_;
  std::string name_;
  int width_ = 0;
  int height_ = 0;
  bool decoded_ = false;
  bool opaque_ = false;
  bool opacityKnown_ = false;
  SDL_Texture* uploaded_ = nullptr;
  uint64_t uploadedFor_ = 0;  // the renderer generation that owns uploaded_
};

}  // namespace platform

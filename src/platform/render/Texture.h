#pragma once
// Decoded pixels and their upload to the current renderer. The surface is kept so that a texture
// survives a renderer change (a test opening a second offscreen target) and can be read back.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Renderer;

class Texture {
 public:
  // Takes ownership of the surface.
  static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name);
  // Decodes the bytes of a picture file (PNG, JPEG and whatever else SDL_image reads); null with
  // the decoder's reason in error when they are not a picture.
  static std::shared_ptr<Texture> Decode(std::string_view bytes, std::string name, std::string& error);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  const std::string& name() const { return name_; }
  // No pixel is even partly transparent: drawing it fully opaque needs no blending.
  bool opaque() const { return opaque_; }
  SDL_Surface* surface() const { return surface_; }
  // The renderer's copy, uploaded on first use; null when the upload fails (logged once).
  SDL_Texture* Get(Renderer& renderer);

 private:
  Texture(SDL_Surface* surface, std::string name);
  SDL_Surface* surface_;
  std::string name_;
  bool opaque_ = false;
  SDL_Texture* uploaded_ = nullptr;
  uint64_t uploadedFor_ = 0;  // the renderer generation that owns uploaded_
};

}  // namespace platform

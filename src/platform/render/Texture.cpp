#include "Texture.h"

#include <SDL_image.h>

#include "Renderer.h"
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
}  // namespace

Texture::Texture(SDL_Surface* surface, std::string name)
    : surface_(surface), name_(std::move(name)), opaque_(AllOpaque(surface)) {}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name) {
  if (!surface) return nullptr;
  return std::shared_ptr<Texture>(new Texture(surface, std::move(name)));
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes, std::string name, std::string& error) {
  if (bytes.empty()) {
    error = "the body is empty";
    return nullptr;
  }
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* surface = source ? IMG_Load_RW(source, 1) : nullptr;
  if (!surface) {
    error = std::string("not a picture: ") + IMG_GetError();
    return nullptr;
  }
  return FromSurface(surface, std::move(name));
}

Texture::~Texture() {
  // Textures of a renderer that is gone were freed with it.
  Renderer* current = Renderer::Current();
  if (uploaded_ && current && current->generation() == uploadedFor_) SDL_DestroyTexture(uploaded_);
  SDL_FreeSurface(surface_);
}

SDL_Texture* Texture::Get(Renderer& renderer) {
  if (uploadedFor_ == renderer.generation()) return uploaded_;
  uploaded_ = SDL_CreateTextureFromSurface(renderer.sdl(), surface_);
  uploadedFor_ = renderer.generation();
  if (!uploaded_) {
    Log::Error("texture \"{}\" cannot be uploaded: {}", name_, SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(uploaded_, SDL_BLENDMODE_BLEND);
  return uploaded_;
}

}  // namespace platform

#pragma once
// Pictures from outside (downloads): PNG or JPEG only, told apart by their signature. The size in
// the header is checked against a pixel budget before any pixel is decoded, and each library runs
// with its own limits (libpng's user limits on size and ancillary chunks, libjpeg's memory and
// scan limits), so a small file cannot ask for a huge surface or hours of work. Any other format
// is refused. Touches no renderer and no shared state: safe on a worker thread.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::PictureDecoder {

inline constexpr uint32_t kMaxSide = 4096;
inline constexpr uint64_t kMaxPixels = uint64_t{2048} * 2048;

// The pixels (owned by the caller), or null with why in error.
SDL_Surface* Decode(std::string_view bytes, std::string& error);

}  // namespace platform::PictureDecoder

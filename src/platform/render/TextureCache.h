#pragma once
// PNG textures by resource path ("Sprites/ui/button_green" -> <folder>/Sprites/ui/button_green.png),
// shared and decoded once, when first drawn. A missing file or one without a PNG header is logged
// once and yields null.
#include <memory>
#include <string_view>

#include "platform/render/Texture.h"

namespace platform {

class TextureCache {
 public:
  static std::shared_ptr<Texture> Load(std::string_view path);
  // Forgets every texture and every logged miss (tests, asset reloads).
  static void Clear();
};

}  // namespace platform

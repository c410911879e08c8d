// Downloaded pictures, decoded as the picture downloader decodes them.
#include "FuzzSupport.h"
#include "platform/render/PictureDecoder.h"
#include "platform/render/Texture.h"

// Decodes the input as a texture: a refusal must carry an error text, and an accepted picture must
// have between one and kMaxPixels pixels.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto texture = platform::Texture::Decode(fuzz_support::Text(data, size), "fuzz", error);
  if (!texture) {
    if (error.empty()) fuzz_support::Broken("a picture refused without a reason");
    return 0;
  }
  // Widened before multiplying, since 65536 by 65536 would wrap to 0 in 32 bits.
  uint64_t pixels = uint64_t(texture->width()) * uint64_t(texture->height());
  if (pixels == 0 || pixels > platform::PictureDecoder::kMaxPixels) fuzz_support::Broken("a picture past the budget");
  texture->opaque();
  return 0;
}

#pragma once
// Pictures by address: downloaded through the HTTP client, decoded into a sprite, kept for the
// whole run in one cache keyed by the address and put on an interface image, a world sprite
// renderer or handed to a callback. Downloads run as step sequences on the framework object, so
// they survive scene loads; the decoding runs on a worker thread, never on the frame's time. A
// failed download or bytes that are not a PNG or JPEG within the decoder's limits are logged with
// the address and the reason; nothing is set then and nothing is cached.
#include <functional>
#include <map>
#include <string>

#include "platform/engine/Coroutine.h"
#include "platform/render/Sprite.h"

namespace platform {
class Image;
class SpriteRenderer;
}  // namespace platform

class NetSpriteManager {
 public:
  // Time-out of one download in milliseconds, a setting so that tests can shorten it.
  static constexpr const char* kTimeoutSetting = "imageTimeoutMs";
  static constexpr int kDefaultTimeoutMs = 30000;
  // Avatars and banners: a larger body stops its download.
  static constexpr size_t kMaxPictureBytes = 4 << 20;

  using SpriteCallback = std::function<void(const platform::SpritePtr&)>;

  static NetSpriteManager& Instance();
  // Forgets this run of the process: the next use starts as in a new process.
  static void Reset();

  std::map<std::string, platform::SpritePtr> netSpriteDictionary;

  // Cached: set at once; otherwise after the download, unless the target is gone by then.
  void AddSpriteToImage(const std::string& url, platform::Image* image);
  void AddSpriteToSpriteRenderer(const std::string& url, platform::SpriteRenderer* spriteRenderer);
  // Cached: the callback runs at once; otherwise after the download.
  void GetOnlineSprite(const std::string& url, SpriteCallback callback);
  // Always downloads; a success replaces the cache entry and runs the callback.
  void LoadSprite(const std::string& url, SpriteCallback callback);

 private:
  NetSpriteManager() = default;
  platform::Coroutine Download(std::string url, SpriteCallback callback);
  const platform::SpritePtr* Cached(const std::string& url) const;
  // Images and sprite renderers alike: both show the sprite of their field "sprite".
  template <class Target>
  void AddSpriteTo(const std::string& url, Target* target);
};

/*
 * Fetches pictures by URL and keeps each finished sprite, so a later request for the same URL is
 * answered from memory within the call. Otherwise a coroutine downloads the bytes, has them
 * decoded in a background job, stores the sprite and then hands it over. A failed download or
 * decoding is logged, stores nothing and does not run the callback, so the next request tries
 * again.
 */
#include "services/NetSpriteManager.h"

#include "core/QvGameFramework.h"
#include "platform/engine/BackgroundJob.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Settings.h"
#include "platform/net/HttpRequest.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

NetSpriteManager& NetSpriteManager::Instance() {
  static NetSpriteManager manager;
  return manager;
}

void NetSpriteManager::Reset() { Instance() = NetSpriteManager(); }

const platform::SpritePtr* NetSpriteManager::Cached(const std::string& url) const {
  auto it = netSpriteDictionary.find(url);
  return it == netSpriteDictionary.end() ? nullptr : &it->second;
}

template <class Target>
void NetSpriteManager::AddSpriteTo(const std::string& url, Target* target) {
  if (const platform::SpritePtr* sprite = Cached(url)) {
    if (target) target->sprite = *sprite;
    return;
  }
  // The target may be destroyed while the download runs, so it is tested again on arrival. With a
  // null target the picture is still fetched and stored.
  platform::Ref<Target> alive(target);
  LoadSprite(url, [alive](const platform::SpritePtr& sprite) {
    if (alive) alive->sprite = sprite;
  });
}

void NetSpriteManager::AddSpriteToImage(const std::string& url, platform::Image* image) { AddSpriteTo(url, image); }

void NetSpriteManager::AddSpriteToSpriteRenderer(const std::string& url, platform::SpriteRenderer* spriteRenderer) {
  AddSpriteTo(url, spriteRenderer);
}

// The callback runs before this returns when the sprite is already stored, otherwise when the
// download has ended; callers must cope with both.
void NetSpriteManager::GetOnlineSprite(const std::string& url, SpriteCallback callback) {
  if (const platform::SpritePtr* sprite = Cached(url)) {
    if (callback) callback(*sprite);
    return;
  }
  LoadSprite(url, std::move(callback));
}

void NetSpriteManager::LoadSprite(const std::string& url, SpriteCallback callback) {
  QvGame::QvGameFramework::Instance().StartCoroutine(Download(url, std::move(callback)));
}

platform::Coroutine NetSpriteManager::Download(std::string url, SpriteCallback callback) {
  auto request = platform::HttpRequest::Get(url);
  // Without a limit a server that never answers would hold a headless run, which settles every
  // transfer within its frame.
  request->SetTimeout(platform::Settings::Instance().GetInt(kTimeoutSetting, kDefaultTimeoutMs) / 1000.0);
  request->SetMaxBodyBytes(kMaxPictureBytes);
  request->Send();
  co_await request->Wait();
  if (request->result() != platform::HttpRequest::Result::Success) {
    platform::Log::Error("picture {} cannot be downloaded: {}", url, request->error());
    co_return;
  }
  struct Decoded {
    std::shared_ptr<platform::Texture> texture;
    std::string error;
  };
  // The job holds its own copy of the bytes, so the request can be released below while the
  // decoding still runs.
  platform::BackgroundJob<Decoded> decoding([bytes = request->text(), url] {
    Decoded decoded;
    decoded.texture = platform::Texture::Decode(bytes, url, decoded.error);
    return decoded;
  });
  request.reset();
  co_await decoding.Wait();
  auto [texture, error] = decoding.Take();
  if (!texture) {
    platform::Log::Error("picture {} cannot be used: {}", url, error);
    co_return;
  }
  // Bottom-left pivot: placing the sprite puts that corner at the position.
  auto sprite = platform::Sprite::Create(texture, platform::Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, {0, 0});
  // Stored before the callback, so a callback that asks for the same URL finds it. When two
  // downloads of one URL overlap, the one that ends last replaces the entry.
  netSpriteDictionary[url] = sprite;
  if (callback) callback(sprite);
}

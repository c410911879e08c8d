/*
 * Builds sprites from textures and shares those loaded by resource path. Load looks in the path
 * map first; on a miss it takes the texture from TextureCache, starts from the whole picture with
 * a centred pivot, lets the manifest override that and hands the result to Create. JSON fields
 * store a sprite as its path and read it back through Load, so templates naming the same path
 * share one object until the map is cleared.
 */
#include "platform/render/Sprite.h"

#include <map>
#include <optional>

#include "platform/render/TextureCache.h"
#include "platform/engine/JsonGlm.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace platform {
namespace {

std::map<std::string, SpritePtr, std::less<>>& Loaded() {
  static std::map<std::string, SpritePtr, std::less<>> loaded;
  return loaded;
}

const nlohmann::json& Manifest() {
  static std::optional<nlohmann::json> manifest;
  if (!manifest) {
    // Set to an empty object before the file is looked for, so an absent or ill-shaped manifest is
    // not tried again and lookups in it simply find nothing.
    manifest = nlohmann::json::object();
    if (Resources::Find("Sprites/manifest", {".json"}))
      if (auto loaded = Resources::LoadJson("Sprites/manifest"); loaded && loaded->is_object())
        if (auto it = loaded->find("sprites"); it != loaded->end() && it->is_object()) manifest = *it;
  }
  return *manifest;
}

// Applies the manifest entry of a sprite; a malformed entry is logged and its defaults kept.
void ApplyManifest(std::string_view path, Rect& rect, glm::vec2& pivot, float& ppu, glm::vec4& border) {
  auto it = Manifest().find(std::string(path));
  if (it == Manifest().end()) return;
  // Members are read in this order and the first one to throw ends the reading: with a bad pivot,
  // a rect already read stays, while ppu and border keep their defaults.
  try {
    if (it->contains("rect")) {
      glm::vec4 r = it->at("rect").get<glm::vec4>();
      rect = Rect{r.x, r.y, r.z, r.w};
    }
    if (it->contains("pivot")) pivot = it->at("pivot").get<glm::vec2>();
    if (it->contains("pixelsPerUnit")) ppu = it->at("pixelsPerUnit").get<float>();
    if (it->contains("border")) border = it->at("border").get<glm::vec4>();
  } catch (const nlohmann::json::exception& e) {
    Log::Error("Sprites/manifest: entry \"{}\" is malformed: {}", path, e.what());
  }
  // Sprite::size() divides by this value, so zero must not get through.
  if (ppu <= 0) {
    Log::Error("Sprites/manifest: entry \"{}\" has pixelsPerUnit {}, using {}", path, ppu, Sprite::kDefaultPixelsPerUnit);
    ppu = Sprite::kDefaultPixelsPerUnit;
  }
}

}  // namespace

SpritePtr Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, glm::vec2 pivot, float pixelsPerUnit,
                         glm::vec4 border) {
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->texture_ = std::move(texture);
  sprite->rect_ = rect;
  sprite->pivot_ = pivot;
  // Tested as "greater than 0" so that NaN falls back to the default too.
  sprite->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit;
  sprite->border_ = border;
  return sprite;
}

SpritePtr Sprite::Load(std::string_view path) {
  if (auto it = Loaded().find(path); it != Loaded().end()) return it->second;
  auto texture = TextureCache::Load(path);
  if (!texture) {
    // The missing sprite is stored like a found one, so later loads of this path share it without
    // asking the texture cache again.
    auto missing = std::make_shared<Sprite>();
    missing->path_ = std::string(path);
    Loaded().emplace(std::string(path), missing);
    return missing;
  }
  Rect rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  glm::vec2 pivot{0.5f};
  float ppu = kDefaultPixelsPerUnit;
  glm::vec4 border{0.0f};
  ApplyManifest(path, rect, pivot, ppu, border);
  auto sprite = Create(texture, rect, pivot, ppu, border);
  sprite->path_ = std::string(path);
  Loaded().emplace(std::string(path), sprite);
  return sprite;
}

// Sprites still held elsewhere live on, and later loads make new objects. The manifest and
// TextureCache keep their contents, so a path missed there stays missing until
// TextureCache::Clear.
void Sprite::ClearCache() { Loaded().clear(); }

std::string Sprite::name() const {
  const std::string& source = path_.empty() && texture_ ? texture_->name() : path_;
  size_t slash = source.find_last_of('/');
  return slash == std::string::npos ? source : source.substr(slash + 1);
}

glm::vec2 Sprite::UV(glm::vec2 relative) const {
  if (!texture_) return relative;
  float x = rect_.x + relative.x * rect_.width;
  float y = rect_.y + relative.y * rect_.height;
  // For a 200 x 100 texture and the rect {50, 20, 100, 40}, the relative point {0, 1} is pixel
  // {50, 60}, which gives {0.25, 0.4} once v is turned to run down.
  return {x / static_cast<float>(texture_->width()), 1.0f - y / static_cast<float>(texture_->height())};
}

}  // namespace platform

namespace nlohmann {

void adl_serializer<platform::SpritePtr>::to_json(json& j, const platform::SpritePtr& sprite) {
  // A sprite made at run time has no path and is written as null, so it does not come back; a
  // missing sprite keeps its path and does.
  if (sprite && !sprite->path().empty()) j = sprite->path();
  else j = nullptr;
}

void adl_serializer<platform::SpritePtr>::from_json(const json& j, platform::SpritePtr& sprite) {
  if (j.is_null()) {
    sprite = nullptr;
    return;
  }
  if (!j.is_string()) throw json::type_error::create(302, "a sprite is a resource path text", &j);
  std::string path = j.get<std::string>();
  sprite = path.empty() ? nullptr : platform::Sprite::Load(path);
}

}  // namespace nlohmann

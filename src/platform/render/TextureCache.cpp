/*
 * Finds PNG files by resource path and hands out one shared texture for each, remembering hits and
 * misses alike. Load tries both collections before it searches the resource folders, and a path
 * enters only one of them until Clear empties both.
 */
#include "platform/render/TextureCache.h"

#include <map>
#include <set>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace platform {
namespace {
std::map<std::string, std::shared_ptr<Texture>, std::less<>>& Loaded() {
  static std::map<std::string, std::shared_ptr<Texture>, std::less<>> loaded;
  return loaded;
}
std::set<std::string, std::less<>>& Missing() {
  static std::set<std::string, std::less<>> missing;
  return missing;
}
}  // namespace

std::shared_ptr<Texture> TextureCache::Load(std::string_view path) {
  if (auto it = Loaded().find(path); it != Loaded().end()) return it->second;
  if (Missing().contains(path)) return nullptr;
  auto file = Resources::Find(path, {".png"});
  if (!file) {
    Log::Error("sprite \"{}\" not found: no {}.png in the resource folders", path, path);
    // Remembering the miss keeps later loads from searching and logging again.
    Missing().emplace(path);
    return nullptr;
  }
  std::string error;
  auto texture = Texture::FromFile(*file, std::string(path), error);
  if (!texture) {
    Log::Error("sprite file {} cannot be decoded: {}", file->string(), error);
    Missing().emplace(path);
    return nullptr;
  }
  // FromFile has read only the header, so a picture with damaged pixel data is stored here too.
  Loaded().emplace(std::string(path), texture);
  return texture;
}

void TextureCache::Clear() {
  Loaded().clear();
  Missing().clear();
}

}  // namespace platform

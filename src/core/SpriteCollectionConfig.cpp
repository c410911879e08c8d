/*
 * Builds a lookup from collection name to collection and answers queries for a collection's
 * sprites, as a map or as a list. Init has to run before the queries, which go through Find and so
 * share its logging.
 */
#include "core/SpriteCollectionConfig.h"

#include "platform/engine/Log.h"

namespace QvGame {

void SpriteCollectionConfig::Init() {
  // The result is not used: a collection with a repeated sprite name stays available with the
  // sprites entered before the repeat.
  for (SpriteCollection& collection : uiSpriteCollectionList) collection.Init();
  uiSpriteCollectionDictionary.clear();
  for (SpriteCollection& collection : uiSpriteCollectionList) {
    // The map points into the vector, so adding or removing collections afterwards calls for
    // another Init.
    if (!uiSpriteCollectionDictionary.emplace(collection.listName, &collection).second) {
      platform::Log::Error("sprite collections: the name \"{}\" is used twice", collection.listName);
      return;
    }
  }
}

const SpriteCollection* SpriteCollectionConfig::Find(const std::string& name) const {
  auto it = uiSpriteCollectionDictionary.find(name);
  if (it != uiSpriteCollectionDictionary.end()) return it->second;
  platform::Log::Error("不包含指定名字的ui sprite 字典：{}", name);
  return nullptr;
}

const std::map<std::string, platform::SpritePtr>* SpriteCollectionConfig::GetSpriteDictionary(const std::string& name) const {
  const SpriteCollection* collection = Find(name);
  return collection ? &collection->spriteDictionary : nullptr;
}

const std::vector<platform::SpritePtr>* SpriteCollectionConfig::GetSpriteList(const std::string& name) const {
  const SpriteCollection* collection = Find(name);
  return collection ? &collection->spriteList : nullptr;
}

}  // namespace QvGame

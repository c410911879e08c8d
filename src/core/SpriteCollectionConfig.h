#pragma once
// The sprite collections of the configuration asset, looked up by collection name.
#include <map>
#include <string>
#include <vector>

#include "core/SpriteCollection.h"
#include "platform/engine/FieldVisitor.h"

namespace QvGame {

class SpriteCollectionConfig {
 public:
  std::vector<SpriteCollection> uiSpriteCollectionList;
  std::map<std::string, SpriteCollection*> uiSpriteCollectionDictionary;

  // Initialises every collection, then builds the name map; a name used twice stops the map
  // there (logged).
  void Init();
  // Null (logged) when there is no collection of that name.
  const std::map<std::string, platform::SpritePtr>* GetSpriteDictionary(const std::string& name) const;
  const std::vector<platform::SpritePtr>* GetSpriteList(const std::string& name) const;

  void Fields(platform::FieldVisitor& v) { v.StructList("uiSpriteCollectionList", uiSpriteCollectionList); }

 private:
  const SpriteCollection* Find(const std::string& name) const;
};

}  // namespace QvGame

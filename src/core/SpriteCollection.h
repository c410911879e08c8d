#pragma once
// A named list of interface sprites, looked up by sprite name.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/FieldVisitor.h"
#include "platform/render/Sprite.h"

namespace QvGame {

class SpriteCollection {
 public:
  std::string listName;
  std::vector<platform::SpritePtr> spriteList;
  std::map<std::string, platform::SpritePtr> spriteDictionary;

  // Builds spriteDictionary keyed by each sprite's asset name. Returns false, logging the name,
  // when two sprites share a name; the map then holds the sprites before the second one.
  bool Init();

  void Fields(platform::FieldVisitor& v) {
    v.Field("listName", listName);
    v.Field("spriteList", spriteList);
  }
};

}  // namespace QvGame

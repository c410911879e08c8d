/*
 * Rebuilds the name lookup of one sprite list from scratch, stopping at the first repeated name.
 */
#include "core/SpriteCollection.h"

#include "platform/engine/Log.h"

namespace QvGame {

bool SpriteCollection::Init() {
  spriteDictionary.clear();
  for (size_t i = 0; i < spriteList.size(); ++i) {
    const platform::SpritePtr& sprite = spriteList[i];
    // A missing sprite is skipped and does not make the result false.
    if (!sprite) {
      platform::Log::Error("sprite collection \"{}\": sprite {} is missing", listName, i);
      continue;
    }
    if (!spriteDictionary.emplace(sprite->name(), sprite).second) {
      platform::Log::Error("sprite collection \"{}\": the name \"{}\" is used twice", listName, sprite->name());
      return false;
    }
  }
  return true;
}

}  // namespace QvGame

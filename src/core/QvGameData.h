#pragma once
// The framework's configuration asset "GameData/QvGameData": advert and store settings, the sound
// and music clip lists, the sprite collections.
#include <string>
#include <vector>

#include "core/PluginManagerConfig.h"
#include "core/SpriteCollectionConfig.h"
#include "platform/engine/FieldVisitor.h"

namespace QvGame {

class QvGameData {
 public:
  static constexpr const char* kResourcePath = "GameData/QvGameData";

  // Loads the asset on first access; null when it is missing or malformed.
  static QvGameData* Instance();
  // Makes this object the instance and initialises its sprite collections.
  void Init();
  // Forgets the loaded asset, for tests.
  static void Unload();

  PluginManagerConfig pluginManagerConfig;
  std::vector<std::string> toneAudioClipList;   // resource paths of the sound effects
  std::vector<std::string> musicAudioClipList;  // resource paths of the music
  SpriteCollectionConfig spriteCollectionConfig;

  void Fields(platform::FieldVisitor& v) {
    v.Struct("pluginManagerConfig", pluginManagerConfig);
    v.Field("toneAudioClipList", toneAudioClipList);
    v.Field("musicAudioClipList", musicAudioClipList);
    v.Struct("spriteCollectionConfig", spriteCollectionConfig);
  }
};

}  // namespace QvGame

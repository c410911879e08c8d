/*
 * Reads the configuration asset into one object and hands out a plain pointer to it. A failed load
 * caches nothing, so the next access tries again.
 */
#include "core/QvGameData.h"

#include <memory>

#include "platform/engine/JsonFields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace QvGame {
namespace {
std::unique_ptr<QvGameData>& Loaded() {
  static std::unique_ptr<QvGameData> loaded;
  return loaded;
}
QvGameData* instance = nullptr;
}  // namespace

QvGameData* QvGameData::Instance() {
  if (instance) return instance;
  auto json = platform::Resources::LoadJson(kResourcePath);
  if (!json) return nullptr;
  auto data = std::make_unique<QvGameData>();
  auto errors = platform::ReadJsonFields(*json, *data, kResourcePath);
  if (!errors.empty()) {
    for (auto& e : errors) platform::Log::Error("configuration asset {}", e);
    return nullptr;
  }
  Loaded() = std::move(data);
  instance = Loaded().get();
  return instance;
}

void QvGameData::Init() {
  // The object need not be the loaded one; then nothing here owns it, and it must outlive its use
  // as the instance.
  instance = this;
  spriteCollectionConfig.Init();
}

void QvGameData::Unload() {
  instance = nullptr;
  Loaded().reset();
}

}  // namespace QvGame

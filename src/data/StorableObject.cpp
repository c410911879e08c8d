/*
 * Ties an object to one file: Init picks the path and then loads or creates the file through the
 * derived class's Read and Save.
 */
#include "data/StorableObject.h"

#include <stdexcept>

#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

namespace QvGame {

void StorableObject::Init(const std::string& jsonName) {
  // Set before anything else here, because the existence check and both persistence helpers work
  // on this path.
  jsonFilePath = platform::Application::persistentDataPath / "json" / ("StorableObject_" + jsonName);
  if (!platform::Files::Exists(jsonFilePath)) {
    Save();
    return;
  }
  try {
    Read();
  } catch (const std::exception& e) {
    platform::Log::Warning("{} cannot be read ({}); it is written anew", jsonFilePath.string(), e.what());
    Save();
  }
}

void StorableObject::SaveToPersistent(const std::string& text) { platform::Files::QueueWrite(jsonFilePath, text); }

std::string StorableObject::ReadFromPersistent() {
  auto text = platform::Files::ReadText(jsonFilePath);
  if (!text) throw std::runtime_error(jsonFilePath.string() + " cannot be read");
  return *text;
}

}  // namespace QvGame

/*
 * Holds the project-wide tables that turn tag, layer and sorting layer names into indices and say
 * which layers may collide. The constructor fills in usable defaults with every layer pair
 * colliding, and Load overlays the sections that the resource contains. Collision exceptions are
 * given by layer name, so they go through NameToLayer and then SetCollision.
 */
#include "platform/engine/ProjectSettings.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace platform {

ProjectSettings::ProjectSettings() {
  tags_ = {"Untagged"};
  layers_[0] = "Default";
  layers_[5] = "UI";
  collisionMask_.fill(0xFFFFFFFFu);
  sortingLayers_ = {"Default"};
}

bool ProjectSettings::Load() {
  auto json = Resources::LoadJson("ProjectSettings");
  if (!json) return false;
  try {
    if (json->contains("tags")) {
      // The list is rebuilt with "Untagged" first, so that tag stays defined whatever the resource
      // lists.
      tags_ = {"Untagged"};
      for (auto& t : json->at("tags")) tags_.push_back(t.get<std::string>());
    }
    // Layers must be read before "ignoreCollisions", which looks their names up. Keys are slot
    // numbers as text, such as "5"; one that is not a number makes stoi throw, which ends in the
    // catch below.
    if (json->contains("layers")) {
      for (auto& [index, name] : json->at("layers").items()) {
        int i = std::stoi(index);
        if (i < 0 || i >= 32) throw std::out_of_range("layer index " + index);
        layers_[static_cast<size_t>(i)] = name.get<std::string>();
      }
    }
    // "ignoreCollisions": pairs of layer names that never touch.
    if (json->contains("ignoreCollisions")) {
      for (auto& pair : json->at("ignoreCollisions")) {
        int a = NameToLayer(pair.at(0).get<std::string>());
        int b = NameToLayer(pair.at(1).get<std::string>());
        if (a < 0 || b < 0) throw std::invalid_argument("unknown layer in ignoreCollisions: " + pair.dump());
        SetCollision(a, b, false);
      }
    }
    if (json->contains("sortingLayers")) sortingLayers_ = json->at("sortingLayers").get<std::vector<std::string>>();
    if (json->contains("referenceResolution")) {
      auto r = json->at("referenceResolution");
      referenceResolution_ = {r.at(0).get<float>(), r.at(1).get<float>()};
    }
  } catch (const std::exception& e) {
    Log::Error("resource \"ProjectSettings\" is malformed: {}", e.what());
    return false;
  }
  return true;
}

bool ProjectSettings::IsTagDefined(const std::string& tag) const {
  return std::find(tags_.begin(), tags_.end(), tag) != tags_.end();
}

// Unnamed slots hold empty strings, so an empty name is refused rather than matched to the first
// free slot. Of duplicates the lowest index wins.
int ProjectSettings::NameToLayer(const std::string& name) const {
  for (size_t i = 0; i < layers_.size(); ++i)
    if (!name.empty() && layers_[i] == name) return static_cast<int>(i);
  return -1;
}

std::string ProjectSettings::LayerToName(int layer) const {
  return layer >= 0 && layer < 32 ? layers_[static_cast<size_t>(layer)] : std::string{};
}

// Both indices must be in 0 to 31. The matrix is kept symmetric: SetCollision(0, 5, false) clears
// bit 5 of row 0 and bit 0 of row 5, so CollisionEnabled may ask in either order.
void ProjectSettings::SetCollision(int a, int b, bool enabled) {
  auto set = [&](int x, int y) {
    if (enabled) collisionMask_[static_cast<size_t>(x)] |= 1u << y;
    else collisionMask_[static_cast<size_t>(x)] &= ~(1u << y);
  };
  set(a, b);
  set(b, a);
}

int ProjectSettings::SortingLayerIndex(const std::string& name) const {
  auto it = std::find(sortingLayers_.begin(), sortingLayers_.end(), name);
  return it == sortingLayers_.end() ? -1 : static_cast<int>(it - sortingLayers_.begin());
}

}  // namespace platform

/*
 * Translates between layer names, layer numbers and bit masks, with the project settings as the
 * only source of names.
 */
#include "platform/physics/LayerMask.h"

#include "platform/engine/Log.h"
#include "platform/engine/ProjectSettings.h"

namespace platform {

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
  unsigned mask = 0;
  for (std::string_view name : layerNames) {
    int layer = NameToLayer(name);
    if (layer < 0) {
      Log::Warning("LayerMask: no layer is named \"{}\" in the project settings", name);
      continue;
    }
    // Unsigned, so that layer 31 can use the top bit. Layers 0 and 3 give 1 | 8 = 9; a repeated
    // name changes nothing.
    mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

int LayerMask::NameToLayer(std::string_view layerName) {
  return ProjectSettings::Instance().NameToLayer(std::string(layerName));
}

std::string LayerMask::LayerToName(int layer) { return ProjectSettings::Instance().LayerToName(layer); }

}  // namespace platform

/*
 * Looks up properties by name, giving zero or transparent black for unset names without adding an
 * entry.
 */
#include "widgets/FlowLightMaterial.h"

float FlowLightMaterial::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

glm::vec4 FlowLightMaterial::GetColor(const std::string& name) const {
  auto it = colors_.find(name);
  return it == colors_.end() ? glm::vec4(0.0f) : it->second;
}

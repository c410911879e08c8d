#pragma once
// The named properties of the flowing-light material ("Custom/UI/FlowLight"), as the band drawer
// reads them.
#include <glm/glm.hpp>
#include <map>
#include <string>

class FlowLightMaterial {
 public:
  static constexpr const char* kShaderName = "Custom/UI/FlowLight";

  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  float GetFloat(const std::string& name) const;
  void SetColor(const std::string& name, glm::vec4 value) { colors_[name] = value; }
  glm::vec4 GetColor(const std::string& name) const;

 private:
  std::map<std::string, float> floats_;
  std::map<std::string, glm::vec4> colors_;
};

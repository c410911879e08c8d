#pragma once
// The framework's parsers for list cells written as comma-separated values, with or without
// square brackets and double quotes around the elements.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace QvGame {

class TableUtil {
 public:
  static std::string ToString(const std::vector<int>& list);
  static std::string ToString(const std::vector<float>& list);
  static std::string ToString(const std::vector<std::string>& list);

  // Never throws: a piece that is not an integer logs "-----" and the reason, and gives { 0 }.
  static std::vector<int> LoadIntArray(std::string_view data);
  // These throw std::invalid_argument on a piece that does not parse.
  static std::vector<int64_t> LoadInt64Array(std::string_view data);
  static std::vector<float> LoadFloatArray(std::string_view data);
  static std::vector<std::string> LoadStringArray(std::string_view data);
  static glm::vec2 LoadVector2(std::string_view data);
  static glm::vec3 LoadVector3(std::string_view data);
};

}  // namespace QvGame

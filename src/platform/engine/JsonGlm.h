#pragma once
// JSON forms of the vector types: [x, y], [x, y, z], [x, y, z, w] (colours as [r, g, b, a]).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "platform/engine/JsonNumber.h"

namespace glm {

inline void to_json(nlohmann::json& j, const vec2& v) { j = {v.x, v.y}; }
inline void to_json(nlohmann::json& j, const vec3& v) { j = {v.x, v.y, v.z}; }
inline void to_json(nlohmann::json& j, const vec4& v) { j = {v.x, v.y, v.z, v.w}; }

template <int N, class V>
void FromJsonArray(const nlohmann::json& j, V& v) {
  if (!j.is_array() || j.size() < static_cast<size_t>(N == 4 ? 3 : N) || j.size() > static_cast<size_t>(N))
    throw nlohmann::json::type_error::create(302, "expected an array of " + std::to_string(N) + " numbers", &j);
  for (size_t i = 0; i < j.size(); ++i) v[static_cast<int>(i)] = platform::JsonNumber::To<float>(j.at(i));
}
inline void from_json(const nlohmann::json& j, vec2& v) { FromJsonArray<2>(j, v); }
inline void from_json(const nlohmann::json& j, vec3& v) { FromJsonArray<3>(j, v); }
// A colour may omit alpha, which is then 1.
inline void from_json(const nlohmann::json& j, vec4& v) {
  v.w = 1.0f;
  FromJsonArray<4>(j, v);
}

}  // namespace glm

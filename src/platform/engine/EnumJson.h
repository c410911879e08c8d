#pragma once
// JSON forms of the engine's enums: templates write the value's name ("Sliced"); a number is
// taken as the value itself. Anything else is an error naming the allowed names.
#include <cstddef>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

inline int EnumIndexFromJson(const nlohmann::json& j, const char* const* names, size_t count) {
  if (j.is_number_integer()) {
    int value = j.get<int>();
    if (value >= 0 && static_cast<size_t>(value) < count) return value;
  } else if (j.is_string()) {
    for (size_t i = 0; i < count; ++i)
      if (j.get_ref<const std::string&>() == names[i]) return static_cast<int>(i);
  }
  std::string allowed;
  for (size_t i = 0; i < count; ++i) allowed += (i ? ", " : "") + std::string(names[i]);
  throw nlohmann::json::type_error::create(302, "expected one of " + allowed, &j);
}

}  // namespace platform

// Declares to_json/from_json for an enum whose values are 0, 1, 2... in the order of the names.
#define PEGDROP_ENUM_JSON(Enum, ...)                                                        \
  inline void to_json(nlohmann::json& j, Enum value) {                                      \
    static const char* const names[] = {__VA_ARGS__};                                       \
    j = names[static_cast<int>(value)];                                                     \
  }                                                                                         \
  inline void from_json(const nlohmann::json& j, Enum& value) {                             \
    static const char* const names[] = {__VA_ARGS__};                                       \
    value = static_cast<Enum>(::platform::EnumIndexFromJson(j, names, std::size(names)));   \
  }

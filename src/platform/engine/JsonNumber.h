#pragma once
// Numbers from JSON into C++ fields without silent narrowing: a value outside the field's range,
// a fraction for an integer or a non-finite number is an error, never a wrapped or undefined value.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/JsonText.h"

namespace platform::JsonNumber {

template <class T>
struct IsNumberList : std::false_type {};
template <class U>
struct IsNumberList<std::vector<U>> : std::bool_constant<std::is_arithmetic_v<U>> {};

template <class T>
T To(const nlohmann::json& j) {
  if constexpr (std::is_same_v<T, bool>) {
    return j.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    using Limits = std::numeric_limits<T>;
    if (j.is_number_unsigned()) {
      if (j.get<uint64_t>() > static_cast<uint64_t>(Limits::max())) throw std::out_of_range(j.dump() + " is too large");
      return static_cast<T>(j.get<uint64_t>());
    }
    if (j.is_number_integer()) {
      int64_t v = j.get<int64_t>();
      if ((std::is_signed_v<T> && v < static_cast<int64_t>(Limits::min())) || (std::is_unsigned_v<T> && v < 0) ||
          (v > 0 && static_cast<uint64_t>(v) > static_cast<uint64_t>(Limits::max())))
        throw std::out_of_range(j.dump() + " is out of range");
      return static_cast<T>(v);
    }
    if (j.is_number_float()) {
      double v = j.get<double>();
      // Bounds as doubles: Limits::max() + 1 is exact, Limits::max() may not be.
      if (!std::isfinite(v) || v != std::trunc(v) || v < static_cast<double>(Limits::min()) ||
          v >= static_cast<double>(Limits::max()) + 1.0)
        throw std::out_of_range(j.dump() + " is not an integer in range");
      return static_cast<T>(v);
    }
    throw std::invalid_argument(JsonText::Describe(j) + " is not a number");
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) throw std::invalid_argument(JsonText::Describe(j) + " is not a number");
    double v = j.get<double>();
    if (!std::isfinite(v)) throw std::out_of_range(j.dump() + " is out of range");
    if constexpr (sizeof(T) < sizeof(double)) {
      // Up to half a unit above the largest value still rounds to it: the shortest text of the
      // largest float is a little larger than it.
      using Limits = std::numeric_limits<T>;
      const double largest = static_cast<double>(Limits::max());
      if (std::fabs(v) >= largest + std::ldexp(1.0, Limits::max_exponent - Limits::digits - 1))
        throw std::out_of_range(j.dump() + " is out of range");
      v = std::clamp(v, -largest, largest);
    }
    return static_cast<T>(v);
  } else if constexpr (IsNumberList<T>::value) {
    if (!j.is_array()) throw std::invalid_argument(JsonText::Describe(j) + " is not a list");
    T list;
    list.reserve(j.size());
    for (const auto& element : j) list.push_back(To<typename T::value_type>(element));
    return list;
  } else {
    return j.get<T>();
  }
}

}  // namespace platform::JsonNumber

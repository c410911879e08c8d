#pragma once
// JSON of array cells and record files. Objects are written through their Fields(visitor) list,
// members in declaration order and without white space; lists as bare JSON arrays.
#include <cstddef>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/JsonFields.h"
#include "platform/engine/JsonText.h"

class JsonUtil {
 public:
  static std::string ToJson(std::nullptr_t) { return "null"; }
  static std::string ToJson(const std::vector<int>& list) { return nlohmann::json(list).dump(); }
  template <class T>
  static std::string ToJson(T& obj) {
    return platform::WriteJsonFields(obj).dump();
  }

  // Integer arrays: the text is one JSON array of 32-bit integers, or "null" for no array (read as
  // empty); anything else throws.
  // Objects: parsed into a new T; members it lacks keep their defaults, unknown ones are ignored;
  // text that is not a JSON object of fitting values throws.
  template <class T>
  static T FromJson(std::string_view json) {
    if constexpr (std::is_same_v<T, std::vector<int>>) {
      return IntArrayFromJson(json);
    } else {
      std::string error;
      auto parsed = platform::JsonText::Parse(json, error);
      if (!parsed) throw std::invalid_argument(error);
      T obj{};
      auto errors = platform::ReadJsonFields(*parsed, obj, "JSON", false);
      if (!errors.empty()) throw std::invalid_argument(errors.front());
      return obj;
    }
  }

  // A float field written in its shortest decimal form (0.1, not 0.10000000149011612). Reading
  // refuses what is not a finite number within [min, max].
  static void FloatField(platform::FieldVisitor& v, const char* name, float& value,
                         float min = -std::numeric_limits<float>::max(), float max = std::numeric_limits<float>::max());
  // An integer field, or every element of an integer list, that must lie within [min, max].
  static void IntField(platform::FieldVisitor& v, const char* name, int& value, int min, int max);
  static void IntListField(platform::FieldVisitor& v, const char* name, std::vector<int>& value, int min, int max);
  // A non-finite float has no JSON form: it is written as the nearest finite value (NaN as 0),
  // so that a record file always reads back.
  static nlohmann::json FloatValue(float value);

 private:
  static std::vector<int> IntArrayFromJson(std::string_view json);
};

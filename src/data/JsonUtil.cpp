/*
 * Converts numbers and integer lists between memory and JSON, refusing input that does not fit.
 * The field methods hand the visitor a pair of callbacks, one that produces the JSON value and one
 * that checks and assigns an incoming one. Reading reports a bad value by throwing and leaves the
 * field as it was.
 */
#include "data/JsonUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

std::vector<int> JsonUtil::IntArrayFromJson(std::string_view json) {
  std::string error;
  auto parsed = platform::JsonText::Parse(json, error);
  if (!parsed) throw std::invalid_argument(error);
  const nlohmann::json& data = *parsed;
  // A null text counts as no list and gives an empty one, while other non-arrays are refused.
  if (data.is_null()) return {};
  if (!data.is_array()) throw std::invalid_argument("not an array");
  std::vector<int> list;
  list.reserve(data.size());
  for (const auto& element : data) {
    // The test is on the JSON type, so 3.0 and "3" are refused although both look like a whole
    // number.
    if (!element.is_number_integer()) throw std::invalid_argument("not an integer: " + element.dump());
    auto value = element.get<int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
      throw std::invalid_argument("out of range: " + element.dump());
    list.push_back(static_cast<int>(value));
  }
  return list;
}

namespace {

// Both bounds are allowed values. Within("count", 12, 0, 10) throws with the text "count 12 is
// outside 0 .. 10".
template <class T>
T Within(const char* name, T value, T min, T max) {
  if (value < min || value > max)
    throw std::out_of_range(std::string(name) + " " + nlohmann::json(value).dump() + " is outside " +
                            nlohmann::json(min).dump() + " .. " + nlohmann::json(max).dump());
  return value;
}

}  // namespace

nlohmann::json JsonUtil::FloatValue(float value) {
  // NaN has to be caught before the clamp, whose comparisons are all false for it and would let it
  // through.
  if (std::isnan(value)) return 0.0;
  value = std::clamp(value, -std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
  char buffer[32];
  // Going through text rounds to the short decimal: 0.3f widened directly would be
  // 0.30000001192092896, but it prints as "0.3" and parses to the double 0.3. The shortest form of
  // a float needs about fifteen characters at most, so the buffer suffices.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  double shortest = 0;
  std::from_chars(buffer, end, shortest);
  return shortest;
}

void JsonUtil::FloatField(platform::FieldVisitor& v, const char* name, float& value, float min, float max) {
  // What is written is what reading takes: a value beyond the bounds is saved at the bound.
  bool raw = v.RawValues();
  // The callbacks hold the field by reference and the name by pointer, so both must outlive the
  // slot.
  v.Value(name, platform::ValueSlot{[&value, min, max, raw] {
                                      return FloatValue(raw ? value : std::clamp(value, min, max));
                                    },
                                    [&value, name, min, max](const nlohmann::json& j) {
                                      value = Within(name, platform::JsonNumber::To<float>(j), min, max);
                                    }});
}

void JsonUtil::IntField(platform::FieldVisitor& v, const char* name, int& value, int min, int max) {
  bool raw = v.RawValues();
  // With max 100, a value of 150 is written as 100, or as 150 when the visitor wants raw values;
  // the field itself keeps 150.
  v.Value(name, platform::ValueSlot{[&value, min, max, raw] {
                                      return nlohmann::json(raw ? value : std::clamp(value, min, max));
                                    },
                                    [&value, name, min, max](const nlohmann::json& j) {
                                      value = Within(name, platform::JsonNumber::To<int>(j), min, max);
                                    }});
}

void JsonUtil::IntListField(platform::FieldVisitor& v, const char* name, std::vector<int>& value, int min, int max) {
  v.Value(name, platform::ValueSlot{[&value] { return nlohmann::json(value); },
                                    [&value, name, min, max](const nlohmann::json& j) {
                                      std::vector<int> list = platform::JsonNumber::To<std::vector<int>>(j);
                                      // The elements are checked in a local list, so one bad
                                      // element leaves the whole old list in place.
                                      for (int element : list) Within(name, element, min, max);
                                      value = std::move(list);
                                    }});
}

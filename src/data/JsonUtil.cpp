#include "JsonUtil.h"

#include <charconv>
#include <limits>

std::vector<int> JsonUtil::IntArrayFromJson(std::string_view json) {
  auto data = nlohmann::json::parse(json);
  if (data.is_null()) return {};
  if (!data.is_array()) throw std::invalid_argument("not an array");
  std::vector<int> list;
  list.reserve(data.size());
  for (const auto& element : data) {
    if (!element.is_number_integer()) throw std::invalid_argument("not an integer: " + element.dump());
    auto value = element.get<int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
      throw std::invalid_argument("out of range: " + element.dump());
    list.push_back(static_cast<int>(value));
  }
  return list;
}

nlohmann::json JsonUtil::FloatValue(float value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  double shortest = 0;
  std::from_chars(buffer, end, shortest);
  return shortest;
}

void JsonUtil::FloatField(platform::FieldVisitor& v, const char* name, float& value) {
  v.Value(name, platform::ValueSlot{[&value] { return FloatValue(value); },
                                    [&value](const nlohmann::json& j) {
                                      if (!j.is_number()) throw std::invalid_argument("not a number");
                                      value = j.get<float>();
                                    }});
}

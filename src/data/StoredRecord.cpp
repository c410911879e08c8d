#include "StoredRecord.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <stdexcept>

namespace record_json {
namespace {

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The value an element without the key gives a field of the same kind as current.
nlohmann::json DefaultLike(const nlohmann::json& current) {
  switch (current.type()) {
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return 0;
    case nlohmann::json::value_t::number_float: return 0.0;
    case nlohmann::json::value_t::string: return "";
    case nlohmann::json::value_t::array: return nlohmann::json::array();
    case nlohmann::json::value_t::boolean: return false;
    default: return nullptr;
  }
}

// The field's setter would accept value: an integer field takes a 32-bit integer, a decimal any
// number, a text a string, an integer array an array of 32-bit integers.
void CheckFits(const char* name, const nlohmann::json& current, const nlohmann::json& value) {
  bool fits = false;
  switch (current.type()) {
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
      fits = value.is_number_integer() && value.get<int64_t>() >= std::numeric_limits<int>::min() &&
             value.get<int64_t>() <= std::numeric_limits<int>::max();
      break;
    case nlohmann::json::value_t::number_float: fits = value.is_number(); break;
    case nlohmann::json::value_t::string: fits = value.is_string(); break;
    case nlohmann::json::value_t::array:
      fits = value.is_array();
      if (fits) JsonUtil::FromJson<std::vector<int>>(value.dump());
      break;
    default: fits = current.type() == value.type();
  }
  if (!fits) throw std::invalid_argument(std::string("\"") + name + "\" does not take " + value.dump());
}

class ElementReader final : public platform::FieldVisitor {
 public:
  ElementReader(const nlohmann::json& element, const std::function<void(const char*, const nlohmann::json&)>& assigned)
      : element_(element), assigned_(assigned) {}

  void Value(const char* name, platform::ValueSlot slot) override {
    nlohmann::json old = slot.get();
    const nlohmann::json* found = nullptr;
    for (auto& [key, value] : element_.items())
      if (SameTextIgnoringCase(key, name)) {
        found = &value;
        break;
      }
    nlohmann::json value = found ? *found : DefaultLike(old);
    CheckFits(name, old, value);
    slot.set(value);
    assigned_(name, old);
  }
  void Reference(const char*, platform::RefSlot) override {}
  void ReferenceList(const char*, std::function<size_t()>, std::function<void(size_t)>,
                     std::function<platform::RefSlot(size_t)>) override {}
  void Nested(const char*, std::function<void(platform::FieldVisitor&)>) override {}
  void NestedList(const char*, std::function<size_t()>, std::function<void(size_t)>,
                  std::function<void(size_t, platform::FieldVisitor&)>) override {}

 private:
  const nlohmann::json& element_;
  const std::function<void(const char*, const nlohmann::json&)>& assigned_;
};

}  // namespace

void ApplyElement(const nlohmann::json& element, const std::function<void(platform::FieldVisitor&)>& fields,
                  const std::function<void(const char*, const nlohmann::json&)>& assigned) {
  if (!element.is_object()) throw std::invalid_argument("element is not an object: " + element.dump());
  ElementReader reader(element, assigned);
  fields(reader);
}

nlohmann::ordered_json PropertyObject(const nlohmann::ordered_json& fieldObject) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (auto& [key, value] : fieldObject.items()) {
    std::string property = key;
    if (!property.empty()) property[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(property[0])));
    out[property] = value;
  }
  return out;
}

}  // namespace record_json

#include "data/StoredRecord.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <stdexcept>

namespace record_json {
namespace {

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The field's setter would accept value: an integer field takes a 32-bit integer, a decimal any
// number, a text a string (null is an absent text), an integer array an array of 32-bit integers.
void CheckFits(const char* name, const nlohmann::json& current, const nlohmann::json& value) {
  bool fits = false;
  switch (current.type()) {
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
      fits = value.is_number_integer() && value.get<int64_t>() >= std::numeric_limits<int>::min() &&
             value.get<int64_t>() <= std::numeric_limits<int>::max();
      break;
    case nlohmann::json::value_t::number_float: fits = value.is_number(); break;
    case nlohmann::json::value_t::string: fits = value.is_string() || value.is_null(); break;
    case nlohmann::json::value_t::array:
      fits = value.is_array();
      if (fits) JsonUtil::FromJson<std::vector<int>>(value.dump());
      break;
    default: fits = current.type() == value.type();
  }
  if (!fits) throw std::invalid_argument(std::string("\"") + name + "\" does not take " + value.dump());
}

// Stored fields are plain values: the visitors below skip references and nested objects.
class ValueVisitor : public platform::FieldVisitor {
 public:
  void Reference(const char*, platform::RefSlot) override {}
  void ReferenceList(const char*, std::function<size_t()>, std::function<void(size_t)>,
                     std::function<platform::RefSlot(size_t)>) override {}
  void Nested(const char*, std::function<void(platform::FieldVisitor&)>) override {}
  void NestedList(const char*, std::function<size_t()>, std::function<void(size_t)>,
                  std::function<void(size_t, platform::FieldVisitor&)>) override {}
};

// Reads an element's values into the fields. Checking sets each value and puts the old one back,
// so a field's own bounds are tried without anything changing; assigning keeps the value and
// reports it. A field the element has no key for is left as it is.
class ElementReader final : public ValueVisitor {
 public:
  ElementReader(const nlohmann::json& element, const std::function<void(const char*, const nlohmann::json&)>* assigned)
      : element_(element), assigned_(assigned) {}

  std::vector<std::string> absent;

  void Value(const char* name, platform::ValueSlot slot) override {
    nlohmann::json old = slot.get();
    const nlohmann::json* found = nullptr;
    for (auto& [key, value] : element_.items())
      if (SameTextIgnoringCase(key, name)) {
        found = &value;
        break;
      }
    if (!found) {
      absent.emplace_back(name);
      return;
    }
    nlohmann::json value = *found;
    CheckFits(name, old, value);
    if (value.is_null() && old.is_string()) value = "";
    try {
      slot.set(value);
    } catch (const std::exception& e) {
      throw std::invalid_argument(std::string("\"") + name + "\" does not take " + value.dump() + ": " + e.what());
    }
    if (assigned_)
      (*assigned_)(name, old);
    else
      slot.set(old);
  }

 private:
  const nlohmann::json& element_;
  const std::function<void(const char*, const nlohmann::json&)>* assigned_;
};

class MemberReader final : public ValueVisitor {
 public:
  MemberReader(const nlohmann::json& object, const nlohmann::ordered_json& fallback)
      : object_(object), fallback_(fallback) {}
  std::vector<std::pair<std::string, std::string>> refused;

  void Value(const char* name, platform::ValueSlot slot) override {
    auto member = object_.find(name);
    if (member == object_.end()) return;
    try {
      slot.set(*member);
    } catch (const std::exception& e) {
      refused.emplace_back(name, platform::Log::Excerpt(member->dump()) + " is refused: " + e.what());
      if (auto kept = fallback_.find(name); kept != fallback_.end()) slot.set(*kept);
    }
  }

 private:
  const nlohmann::json& object_;
  const nlohmann::ordered_json& fallback_;
};

// Tries each field's current value on its own setter.
class ProblemFinder final : public ValueVisitor {
 public:
  std::vector<std::pair<std::string, std::string>> problems;

  void Value(const char* name, platform::ValueSlot slot) override {
    nlohmann::json current = slot.get();
    try {
      slot.set(current);
    } catch (const std::exception& e) {
      problems.emplace_back(name, e.what());
    }
  }
  bool RawValues() const override { return true; }
};

}  // namespace

std::vector<std::string> ApplyElement(const nlohmann::json& element,
                                      const std::function<void(platform::FieldVisitor&)>& fields,
                                      const std::function<void(const char*, const nlohmann::json&)>& assigned) {
  if (!element.is_object()) throw std::invalid_argument("element is not an object: " + element.dump());
  ElementReader check(element, nullptr);
  fields(check);
  ElementReader assign(element, &assigned);
  fields(assign);
  return std::move(assign.absent);
}

std::vector<std::pair<std::string, std::string>> ReadMembers(const nlohmann::json& object,
                                                             const nlohmann::ordered_json& fallback,
                                                             const std::function<void(platform::FieldVisitor&)>& fields) {
  MemberReader reader(object, fallback);
  fields(reader);
  return std::move(reader.refused);
}

std::vector<std::pair<std::string, std::string>> FieldProblems(const std::function<void(platform::FieldVisitor&)>& fields) {
  ProblemFinder finder;
  fields(finder);
  return std::move(finder.problems);
}

std::string PropertyName(std::string field) {
  if (!field.empty()) field[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(field[0])));
  return field;
}

nlohmann::ordered_json PropertyObject(const nlohmann::ordered_json& fieldObject) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (auto& [key, value] : fieldObject.items()) out[PropertyName(key)] = value;
  return out;
}

}  // namespace record_json

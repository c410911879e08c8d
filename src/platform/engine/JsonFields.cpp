#include "platform/engine/JsonFields.h"

#include <algorithm>

namespace platform {

JsonFieldReader::JsonFieldReader(const nlohmann::json& object, std::string where, std::vector<std::string>& errors,
                                 bool reportUnknown)
    : object_(object), where_(std::move(where)), errors_(errors), reportUnknown_(reportUnknown) {}

JsonFieldReader::~JsonFieldReader() {
  if (!reportUnknown_) return;
  for (auto& name : Unknown()) errors_.push_back(where_ + ": unknown field \"" + name + "\"");
}

std::vector<std::string> JsonFieldReader::Unknown() const {
  std::vector<std::string> unknown;
  for (auto& [key, value] : object_.items())
    if (std::find(seen_.begin(), seen_.end(), key) == seen_.end()) unknown.push_back(key);
  return unknown;
}

const nlohmann::json* JsonFieldReader::Take(const char* name) {
  seen_.emplace_back(name);
  auto it = object_.find(name);
  return it == object_.end() ? nullptr : &*it;
}

void JsonFieldReader::Value(const char* name, ValueSlot slot) {
  const nlohmann::json* value = Take(name);
  if (!value) return;
  try {
    slot.set(*value);
  } catch (const std::exception& e) {
    errors_.push_back(where_ + ": field \"" + name + "\" has a wrong value " + value->dump() + " (" + e.what() + ")");
  }
}

void JsonFieldReader::Reference(const char* name, RefSlot) {
  if (Take(name)) errors_.push_back(where_ + ": field \"" + name + "\" is a scene reference and cannot be read here");
}

void JsonFieldReader::ReferenceList(const char* name, std::function<size_t()>, std::function<void(size_t)>,
                                    std::function<RefSlot(size_t)>) {
  Reference(name, {});
}

void JsonFieldReader::Nested(const char* name, std::function<void(FieldVisitor&)> visit) {
  const nlohmann::json* value = Take(name);
  if (!value) return;
  if (!value->is_object()) {
    errors_.push_back(where_ + ": field \"" + name + "\" expects an object");
    return;
  }
  JsonFieldReader inner(*value, where_ + "." + name, errors_, reportUnknown_);
  visit(inner);
}

void JsonFieldReader::NestedList(const char* name, std::function<size_t()>, std::function<void(size_t)> resize,
                                 std::function<void(size_t, FieldVisitor&)> visit) {
  const nlohmann::json* value = Take(name);
  if (!value) return;
  if (!value->is_array()) {
    errors_.push_back(where_ + ": field \"" + name + "\" expects a list");
    return;
  }
  resize(value->size());
  for (size_t i = 0; i < value->size(); ++i) {
    std::string at = where_ + "." + name + "[" + std::to_string(i) + "]";
    if (!(*value)[i].is_object()) {
      errors_.push_back(at + ": expected an object");
      continue;
    }
    JsonFieldReader inner((*value)[i], at, errors_, reportUnknown_);
    visit(i, inner);
  }
}

void JsonFieldWriter::Value(const char* name, ValueSlot slot) { result[name] = slot.get(); }

void JsonFieldWriter::Reference(const char*, RefSlot) {}

void JsonFieldWriter::ReferenceList(const char*, std::function<size_t()>, std::function<void(size_t)>,
                                    std::function<RefSlot(size_t)>) {}

void JsonFieldWriter::Nested(const char* name, std::function<void(FieldVisitor&)> visit) {
  JsonFieldWriter inner;
  visit(inner);
  result[name] = std::move(inner.result);
}

void JsonFieldWriter::NestedList(const char* name, std::function<size_t()> size, std::function<void(size_t)>,
                                 std::function<void(size_t, FieldVisitor&)> visit) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (size_t i = 0; i < size(); ++i) {
    JsonFieldWriter inner;
    visit(i, inner);
    list.push_back(std::move(inner.result));
  }
  result[name] = std::move(list);
}

}  // namespace platform

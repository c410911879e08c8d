/*
 * Turns JSON objects into field values and back, both through the FieldVisitor interface. The
 * reader looks up each visited name, remembers it and collects problems as messages instead of
 * stopping, so one pass can report several. Nested objects get a reader of their own with a longer
 * place prefix. The unknown-field check runs in the destructor, so all visits and Skip calls must
 * come before the reader goes away.
 */
#include "platform/engine/JsonFields.h"

#include <algorithm>

#include "platform/engine/JsonText.h"

namespace platform {

JsonFieldReader::JsonFieldReader(const nlohmann::json& object, std::string where, std::vector<std::string>& errors,
                                 bool reportUnknown)
    : object_(object), where_(std::move(where)), errors_(errors), reportUnknown_(reportUnknown) {}

JsonFieldReader::~JsonFieldReader() {
  if (!reportUnknown_) return;
  for (auto& [key, value] : object_.items())
    if (std::find(seen_.begin(), seen_.end(), key) == seen_.end()) Error("unknown field \"" + key + "\"");
}

void JsonFieldReader::Skip(const char* name) { seen_.emplace_back(name); }

// Marks the name as seen even when the object lacks it. A field holding JSON null still gives a
// pointer; only an absent one gives nullptr.
const nlohmann::json* JsonFieldReader::Take(const char* name) {
  seen_.emplace_back(name);
  auto it = object_.find(name);
  return it == object_.end() ? nullptr : &*it;
}

void JsonFieldReader::Error(const std::string& what) { errors_.push_back(where_ + ": " + what); }

void JsonFieldReader::Value(const char* name, ValueSlot slot) {
  const nlohmann::json* value = Take(name);
  // An absent field is no error: the slot is not set and keeps what it had.
  if (!value) return;
  try {
    slot.set(*value);
  } catch (const std::exception& e) {
    Error("field \"" + std::string(name) + "\" has a wrong value " + JsonText::Describe(*value) + " (" + e.what() + ")");
  }
}

void JsonFieldReader::Reference(const char* name, RefSlot) {
  if (Take(name)) Error("field \"" + std::string(name) + "\" is a scene reference and cannot be read here");
}

void JsonFieldReader::ReferenceList(const char* name, std::function<size_t()>, std::function<void(size_t)>,
                                    std::function<RefSlot(size_t)>) {
  Reference(name, {});
}

void JsonFieldReader::ReadInner(const nlohmann::json& object, const std::string& place,
                                const std::function<void(FieldVisitor&)>& visit) {
  // The inner reader ends with this call, so its unknown fields are reported before those of the
  // outer object.
  JsonFieldReader inner(object, where_ + place, errors_, reportUnknown_);
  visit(inner);
}

void JsonFieldReader::Nested(const char* name, std::function<void(FieldVisitor&)> visit) {
  const nlohmann::json* value = Take(name);
  if (!value) return;
  if (!value->is_object()) return Error("field \"" + std::string(name) + "\" expects an object");
  ReadInner(*value, std::string(".") + name, visit);
}

void JsonFieldReader::NestedList(const char* name, std::function<size_t()>, std::function<void(size_t)> resize,
                                 std::function<void(size_t, FieldVisitor&)> visit) {
  const nlohmann::json* value = Take(name);
  if (!value) return;
  if (!value->is_array()) return Error("field \"" + std::string(name) + "\" expects a list");
  // Sized before any visit, so that index i exists. An entry that is no object keeps its slot:
  // with three entries and a bad second one, the size is 3, [1] gets an error, and [0] and [2] are
  // read.
  resize(value->size());
  for (size_t i = 0; i < value->size(); ++i) {
    std::string place = "." + std::string(name) + "[" + std::to_string(i) + "]";
    if (!(*value)[i].is_object()) {
      errors_.push_back(where_ + place + ": expected an object");
      continue;
    }
    ReadInner((*value)[i], place, [&visit, i](FieldVisitor& v) { visit(i, v); });
  }
}

namespace {

// Builds the object in visiting order, which ordered_json keeps. Scene references are left out
// without a message, matching the reader, which reports an error when it meets one.
class JsonFieldWriter final : public FieldVisitor {
 public:
  nlohmann::ordered_json result = nlohmann::ordered_json::object();

  void Value(const char* name, ValueSlot slot) override { result[name] = slot.get(); }
  void Reference(const char*, RefSlot) override {}
  void ReferenceList(const char*, std::function<size_t()>, std::function<void(size_t)>,
                     std::function<RefSlot(size_t)>) override {}
  void Nested(const char* name, std::function<void(FieldVisitor&)> visit) override { result[name] = WriteFields(visit); }
  void NestedList(const char* name, std::function<size_t()> size, std::function<void(size_t)>,
                  std::function<void(size_t, FieldVisitor&)> visit) override {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (size_t i = 0; i < size(); ++i) list.push_back(WriteFields([&visit, i](FieldVisitor& v) { visit(i, v); }));
    result[name] = std::move(list);
  }
};

}  // namespace

nlohmann::ordered_json WriteFields(const std::function<void(FieldVisitor&)>& fields) {
  JsonFieldWriter writer;
  fields(writer);
  // The result is a member, not a local, so without the move it would be copied.
  return std::move(writer.result);
}

}  // namespace platform

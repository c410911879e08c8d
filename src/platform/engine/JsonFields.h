#pragma once
// Reads and writes plain objects through their Fields(visitor) list: values, nested structures and
// lists of them (no scene references). Writing keeps the declaration order.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/FieldVisitor.h"

namespace platform {

class JsonFieldReader final : public FieldVisitor {
 public:
  // where names the source in messages ("GameData/QvGameData", "json/Profile_1").
  JsonFieldReader(const nlohmann::json& object, std::string where, std::vector<std::string>& errors,
                  bool reportUnknown = true);
  ~JsonFieldReader() override;

  void Value(const char* name, ValueSlot slot) override;
  void Reference(const char* name, RefSlot slot) override;
  void ReferenceList(const char* name, std::function<size_t()> size, std::function<void(size_t)> resize,
                     std::function<RefSlot(size_t)> element) override;
  void Nested(const char* name, std::function<void(FieldVisitor&)> visit) override;
  void NestedList(const char* name, std::function<size_t()> size, std::function<void(size_t)> resize,
                  std::function<void(size_t, FieldVisitor&)> visit) override;

  // Members of the object that no field took.
  std::vector<std::string> Unknown() const;

 private:
  const nlohmann::json* Take(const char* name);
  const nlohmann::json& object_;
  std::string where_;
  std::vector<std::string>& errors_;
  bool reportUnknown_;
  std::vector<std::string> seen_;
};

class JsonFieldWriter final : public FieldVisitor {
 public:
  nlohmann::ordered_json result = nlohmann::ordered_json::object();

  void Value(const char* name, ValueSlot slot) override;
  void Reference(const char* name, RefSlot slot) override;
  void ReferenceList(const char* name, std::function<size_t()> size, std::function<void(size_t)> resize,
                     std::function<RefSlot(size_t)> element) override;
  void Nested(const char* name, std::function<void(FieldVisitor&)> visit) override;
  void NestedList(const char* name, std::function<size_t()> size, std::function<void(size_t)> resize,
                  std::function<void(size_t, FieldVisitor&)> visit) override;
};

// Reads obj's fields from json; returns the problems found (empty when all went well). Fields the
// JSON does not name keep their values.
template <class T>
std::vector<std::string> ReadJsonFields(const nlohmann::json& json, T& obj, const std::string& where,
                                        bool reportUnknown = true) {
  std::vector<std::string> errors;
  if (!json.is_object()) {
    errors.push_back(where + ": expected a JSON object");
    return errors;
  }
  {
    JsonFieldReader reader(json, where, errors, reportUnknown);
    obj.Fields(reader);
  }
  return errors;
}

template <class T>
nlohmann::ordered_json WriteJsonFields(T& obj) {
  JsonFieldWriter writer;
  obj.Fields(writer);
  return std::move(writer.result);
}

}  // namespace platform

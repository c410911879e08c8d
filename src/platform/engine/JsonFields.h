#pragma once
// Reads and writes objects through their Fields(visitor) list: values, nested structures and lists
// of them. Writing keeps the declaration order. The one reader of fields from JSON: the template
// reader derives from it to take scene references as well.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/FieldVisitor.h"

namespace platform {

// Each problem becomes one message "where: what" in errors; where names the source and the place
// in it ("GameData/QvGameData", "Prefab/Ball: .components[0] (Ball)"). Values that do not fit
// their field are refused with the field named; members no field takes are reported when the
// reader goes out of scope, unless reportUnknown is false. Scene references are refused here.
class JsonFieldReader : public FieldVisitor {
 public:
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

  // A member that is read beside the fields (a component entry's "type"), not unknown.
  void Skip(const char* name);

 protected:
  // Reads a nested object with a reader of the same kind as this one; place is where it stands
  // within this one (".colour", ".stops[2]").
  virtual void ReadInner(const nlohmann::json& object, const std::string& place,
                         const std::function<void(FieldVisitor&)>& visit);
  // The member of that name, marked as taken; null when absent.
  const nlohmann::json* Take(const char* name);
  void Error(const std::string& what);

 private:
  const nlohmann::json& object_;
  std::string where_;
  std::vector<std::string>& errors_;
  bool reportUnknown_;
  std::vector<std::string> seen_;
};

// The fields a visit lists, as a JSON object in their order (scene references left out).
nlohmann::ordered_json WriteFields(const std::function<void(FieldVisitor&)>& fields);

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
  return WriteFields([&obj](FieldVisitor& v) { obj.Fields(v); });
}

}  // namespace platform

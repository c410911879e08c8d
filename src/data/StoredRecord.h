#pragma once
// What every table row with stored fields shares: the record file under json/ in the data folder,
// its reading and writing, the saving property setters and the list JSON of the managers.
//
// A record class R derives from StoredRecord<R> and declares
//   static constexpr const char* kClassName;    the record file prefix
//   template <class Row> void Columns(Row&);     its one field list: the package columns in order,
//                                                row.Column(name, field) for a constant one and
//                                                row.Stored(name, stored.field[, min, max]) for a
//                                                stored one (its bounds, when it has any)
//   struct Stored { ... } stored;                 the stored fields together, in column order
// and may declare OnSave() (runs before each write) and Changed(name, oldValue) (runs after the
// save of a property assignment).
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "data/JsonUtil.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

// Visits the stored columns of a record as fields, leaving out the constant ones. A float is
// always written in its shortest form; bounds, where given, are checked on reading.
class StoredFields {
 public:
  explicit StoredFields(platform::FieldVisitor& v) : v_(v) {}

  template <class T>
  void Column(const char*, T&) {}
  template <class T>
  void Stored(const char* name, T& value) {
    v_.Field(name, value);
  }
  void Stored(const char* name, float& value, float min = -std::numeric_limits<float>::max(),
              float max = std::numeric_limits<float>::max()) {
    JsonUtil::FloatField(v_, name, value, min, max);
  }
  void Stored(const char* name, int& value, int min, int max) { JsonUtil::IntField(v_, name, value, min, max); }
  void Stored(const char* name, std::vector<int>& value, int min, int max) {
    JsonUtil::IntListField(v_, name, value, min, max);
  }

 private:
  platform::FieldVisitor& v_;
};

namespace record_json {
// Assigns one list JSON element to a record's stored fields in declaration order, keys matched
// without regard to case; calls assigned(name, oldValue) after each. A field whose key the element
// lacks keeps its value; their names are returned. Throws, having assigned nothing, when a value
// does not fit its field.
std::vector<std::string> ApplyElement(const nlohmann::json& element,
                                      const std::function<void(platform::FieldVisitor&)>& fields,
                                      const std::function<void(const char*, const nlohmann::json&)>& assigned);
// Reads a record file's members into the fields by their exact names. A field without a member
// keeps its value; one whose member it refuses takes its value in fallback (the field object of
// the row as it is) and is returned with why.
std::vector<std::pair<std::string, std::string>> ReadMembers(const nlohmann::json& object,
                                                             const nlohmann::ordered_json& fallback,
                                                             const std::function<void(platform::FieldVisitor&)>& fields);
// The fields whose current value their own setter refuses, as name and why.
std::vector<std::pair<std::string, std::string>> FieldProblems(const std::function<void(platform::FieldVisitor&)>& fields);
// A stored field's property name, the key of the list JSON: its first letter in upper case.
std::string PropertyName(std::string field);
// The stored fields under their property names, in order.
nlohmann::ordered_json PropertyObject(const nlohmann::ordered_json& fieldObject);
}  // namespace record_json

template <class R>
class StoredRecord {
 public:
  // Every property setter saves at once.
  static inline bool autoSave = true;

  // Queues the record file's new text: the saves of one frame become one write at its end.
  void Save() { Write(platform::Files::Durability::Synced); }

  // What reading a record file found wrong: the whole file, or members their fields refuse.
  struct Damage {
    std::string file;  // why nothing of the file could be used; empty when it could
    std::vector<std::pair<std::string, std::string>> fields;  // refused members and why
    bool empty() const { return file.empty() && fields.empty(); }
  };

  // Loads the stored fields from the record file. A member it lacks gives its field the default;
  // a member its field refuses leaves the field's current value (at the start, the package's).
  // When the file cannot be used at all nothing changes.
  Damage Read() {
    auto text = platform::Files::ReadText(jsonFilePath);
    if (!text) return {"cannot be read", {}};
    std::string error;
    auto parsed = platform::JsonText::Parse(*text, error);
    if (!parsed) return {error, {}};
    if (!parsed->is_object()) return {"not a JSON object", {}};
    R fromFile{};
    Damage damage;
    damage.fields = record_json::ReadMembers(*parsed, StoredJson(), [&fromFile](platform::FieldVisitor& v) {
      fromFile.Fields(v);
    });
    self().stored = std::move(fromFile.stored);
    return damage;
  }

  // The stored fields, as the record file and the list JSON hold them.
  void Fields(platform::FieldVisitor& v) {
    StoredFields columns(v);
    self().Columns(columns);
  }

  const std::filesystem::path& JsonFilePath() const { return jsonFilePath; }
  // The stored fields under their field names, as the record file holds them.
  nlohmann::ordered_json StoredJson() { return platform::WriteJsonFields(*this); }

  // The list JSON object of this row, and its application through the property setters: the
  // whole element is checked first, so an element with one bad value changes nothing, and a field
  // whose key it lacks keeps its value. Returns the names of those fields.
  nlohmann::ordered_json ToListJson() { return record_json::PropertyObject(StoredJson()); }
  std::vector<std::string> ApplyListJson(const nlohmann::json& element) {
    return record_json::ApplyElement(
        element, [this](platform::FieldVisitor& v) { Fields(v); },
        [this](const char* name, const nlohmann::json& old) { AfterAssign(name, old); });
  }
  // This row as the element would leave it, with nothing saved or announced; throws as
  // ApplyListJson does.
  R WithListJson(const nlohmann::json& element) const {
    R copy = static_cast<const R&>(*this);
    copy.jsonFilePath.clear();
    record_json::ApplyElement(
        element, [&copy](platform::FieldVisitor& v) { copy.Fields(v); }, [](const char*, const nlohmann::json&) {});
    return copy;
  }

  // The stored fields whose current values their own reading would refuse (a package cell beyond
  // a bound), as field name and why.
  std::vector<std::pair<std::string, std::string>> StoredProblems() {
    return record_json::FieldProblems([this](platform::FieldVisitor& v) { Fields(v); });
  }

  // Binds the row to its record file: reads it, or writes the package values when there is none,
  // it is empty or it is unusable. Members its fields refuse take the package values and the rest
  // is kept.
  void Attach(const std::string& idText) {
    jsonFilePath = platform::Application::persistentDataPath / "json" / (std::string(R::kClassName) + "_" + idText);
    if (platform::Files::Exists(jsonFilePath)) {
      // A file whose data a power cut kept from the disk is left empty: it holds nothing of the
      // player's to keep, and the package values make it again.
      if (platform::Files::ReadText(jsonFilePath).value_or("x").empty()) {
        platform::Log::Warning("record file {} is empty (cut off before it reached the disk); the package values are used",
                               jsonFilePath.string());
        Write(platform::Files::Durability::Recreatable);
        return;
      }
      Damage damage = Read();
      if (damage.empty()) return;
      repaired_ = true;
      // The player's file is kept for a person to look at before it is replaced.
      auto aside = platform::Files::SetAside(jsonFilePath);
      std::string kept = aside ? "kept as " + aside->string() : std::string("it cannot be set aside");
      if (!damage.file.empty()) {
        platform::Log::Error("record file {} is damaged ({}); {} and the package values are used",
                             jsonFilePath.string(), damage.file, kept);
      } else {
        std::string refused;
        for (const auto& [field, why] : damage.fields) refused += (refused.empty() ? "" : "; ") + field + ": " + why;
        platform::Log::Error("record file {} is damaged ({}); {}, those fields take the package values and the "
                             "others are kept",
                             jsonFilePath.string(), refused, kept);
        // What is left of the file is the player's: written to last.
        Write(platform::Files::Durability::Synced);
        return;
      }
    }
    // The package values: a power cut that takes this file costs nothing, the next start writes
    // it again. Syncing the hundreds of them of a first start would hold up its first second.
    Write(platform::Files::Durability::Recreatable);
  }

  // Whether the last Attach found the record file damaged and replaced some or all of it.
  bool Repaired() const { return repaired_; }

 protected:
  void OnSave() {}
  void Changed(const char*, const nlohmann::json&) {}

  template <class T, class V>
  void Assign(const char* name, T& field, V&& value) {
    nlohmann::json old = FieldJson(field);
    field = std::forward<V>(value);
    AfterAssign(name, old);
  }

 private:
  R& self() { return static_cast<R&>(*this); }
  void Write(platform::Files::Durability durability) {
    if (jsonFilePath.empty()) return;  // a row parsed without a data folder (the table tool)
    self().OnSave();
    platform::Files::QueueWrite(jsonFilePath, JsonUtil::ToJson(self()), durability);
  }
  template <class T>
  static nlohmann::json FieldJson(const T& field) {
    if constexpr (std::is_same_v<T, float>)
      return JsonUtil::FloatValue(field);
    else
      return field;
  }
  void AfterAssign(const char* name, const nlohmann::json& old) {
    if (autoSave) self().Save();
    self().Changed(name, old);
  }

  std::filesystem::path jsonFilePath;
  bool repaired_ = false;
};

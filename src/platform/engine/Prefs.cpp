#include "platform/engine/Prefs.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Files.h"
#include "platform/engine/JsonNumber.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Log.h"

namespace platform {
namespace {
struct Store {
  std::filesystem::path file;
  // Each value is {"int": n}, {"float": x} or {"string": s}, so types survive a round trip.
  nlohmann::json values = nlohmann::json::object();
  bool dirty = false;
};
Store& S() {
  static Store store;
  return store;
}

// Finds the value stored under this key with exactly this type, or null. The pointer leads into
// the store, so use it before anything changes the store.
const nlohmann::json* Typed(const std::string& key, const char* type) {
  auto& values = S().values;
  auto it = values.find(key);
  if (it == values.end() || !it->is_object()) return nullptr;
  auto value = it->find(type);
  return value == it->end() ? nullptr : &*value;
}

// {"int": 32-bit integer}, {"float": finite number} or {"string": text}.
bool ValidEntry(const nlohmann::json& entry) {
  if (!entry.is_object() || entry.size() != 1) return false;
  auto only = entry.begin();
  const std::string& type = only.key();
  const nlohmann::json& value = only.value();
  // The conversions run only for their exceptions: a number that does not fit makes the entry
  // invalid instead of failing later in a getter.
  try {
    if (type == "int") return JsonNumber::To<int>(value), true;
    if (type == "float") return JsonNumber::To<float>(value), true;
  } catch (const std::exception&) {
    return false;
  }
  return type == "string" && value.is_string();
}

// Replaces the whole entry, so a key has one type at a time: after SetInt("a", 1) and
// SetString("a", "x") the entry is {"string": "x"} and GetInt("a") gives its fallback.
void Put(const std::string& key, const char* type, nlohmann::json value) {
  S().values[key] = nlohmann::json{{type, std::move(value)}};
  S().dirty = true;
}
}  // namespace

void Prefs::Open(const std::filesystem::path& where) {
  std::filesystem::path file = where;  // where may be File() itself, which the reset below clears
  S() = Store{};
  S().file = file;
  auto text = Files::ReadText(file);
  if (!text) return;
  if (text->empty()) {
    // A power cut before its first sync reached the disk: nothing in it to keep.
    Log::Warning("preferences file {} is empty (cut off before it reached the disk); starting with empty preferences",
                 file.string());
    return;
  }
  std::string error;
  auto parsed = JsonText::Parse(*text, error);
  bool valid = parsed && parsed->is_object();
  if (valid)
    for (auto& [key, value] : parsed->items())
      if (!ValidEntry(value)) valid = false;
  if (!valid) {
    auto aside = Files::SetAside(file);
    Log::Error("preferences file {} is damaged{}; {} and starting with empty preferences", file.string(),
               error.empty() ? "" : " (" + error + ")",
               aside ? "kept as " + aside->string() : std::string("it cannot be set aside"));
    return;
  }
  S().values = std::move(*parsed);
}

const std::filesystem::path& Prefs::File() { return S().file; }

int Prefs::GetInt(const std::string& key, int fallback) {
  auto* v = Typed(key, "int");
  return v && v->is_number_integer() ? JsonNumber::To<int>(*v) : fallback;
}

float Prefs::GetFloat(const std::string& key, float fallback) {
  auto* v = Typed(key, "float");
  return v && v->is_number() ? JsonNumber::To<float>(*v) : fallback;
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
  auto* v = Typed(key, "string");
  return v && v->is_string() ? v->get<std::string>() : fallback;
}

void Prefs::SetInt(const std::string& key, int value) { Put(key, "int", value); }
void Prefs::SetFloat(const std::string& key, float value) {
  // JSON has no form for infinities and NaN; the file must read back.
  if (std::isnan(value)) value = 0;
  Put(key, "float", std::clamp(value, -std::numeric_limits<float>::max(), std::numeric_limits<float>::max()));
}
void Prefs::SetString(const std::string& key, const std::string& value) { Put(key, "string", value); }
bool Prefs::HasKey(const std::string& key) { return S().values.contains(key); }

// Erasing an absent key changes nothing and so causes no write.
void Prefs::DeleteKey(const std::string& key) {
  if (S().values.erase(key) > 0) S().dirty = true;
}

void Prefs::DeleteAll() {
  S().values = nlohmann::json::object();
  S().dirty = true;
}

bool Prefs::Dirty() { return S().dirty; }

bool Prefs::Save() {
  if (!S().dirty) return true;
  if (S().file.empty()) return false;
  // A refused write is kept and retried by Files; the store need not offer it again each frame.
  S().dirty = false;
  Files::QueueWrite(S().file, S().values.dump(2));
  return true;
}

}  // namespace platform

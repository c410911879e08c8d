#include "Prefs.h"

#include "Files.h"
#include "Log.h"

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

const nlohmann::json* Typed(const std::string& key, const char* type) {
  auto& values = S().values;
  auto it = values.find(key);
  if (it == values.end() || !it->is_object()) return nullptr;
  auto value = it->find(type);
  return value == it->end() ? nullptr : &*value;
}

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
  auto parsed = nlohmann::json::parse(*text, nullptr, false);
  bool valid = !parsed.is_discarded() && parsed.is_object();
  if (valid)
    for (auto& [key, value] : parsed.items())
      if (!value.is_object() || value.size() != 1 ||
          !(value.contains("int") || value.contains("float") || value.contains("string")))
        valid = false;
  if (!valid) {
    std::filesystem::path aside = file;
    aside += ".damaged";
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    Log::Error("preferences file {} is damaged; kept as {} and starting with empty preferences", file.string(),
               aside.string());
    return;
  }
  S().values = std::move(parsed);
}

const std::filesystem::path& Prefs::File() { return S().file; }

int Prefs::GetInt(const std::string& key, int fallback) {
  auto* v = Typed(key, "int");
  return v && v->is_number_integer() ? v->get<int>() : fallback;
}

float Prefs::GetFloat(const std::string& key, float fallback) {
  auto* v = Typed(key, "float");
  return v && v->is_number() ? v->get<float>() : fallback;
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
  auto* v = Typed(key, "string");
  return v && v->is_string() ? v->get<std::string>() : fallback;
}

void Prefs::SetInt(const std::string& key, int value) { Put(key, "int", value); }
void Prefs::SetFloat(const std::string& key, float value) { Put(key, "float", value); }
void Prefs::SetString(const std::string& key, const std::string& value) { Put(key, "string", value); }
bool Prefs::HasKey(const std::string& key) { return S().values.contains(key); }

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
  if (!Files::WriteAtomic(S().file, S().values.dump(2))) return false;
  S().dirty = false;
  return true;
}

}  // namespace platform

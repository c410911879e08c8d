/*
 * Holds the settings as one JSON object, filled in layers: Load applies the shipped file and then
 * the optional override, and a key applied later replaces the earlier value. The getters look a
 * key up on every call and fall back when it is missing or has the wrong type, so a bad value
 * costs a warning instead of an exception.
 */
#include "platform/engine/Settings.h"

#include <limits>

#include "platform/engine/Files.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Log.h"

namespace platform {

Settings& Settings::Instance() {
  static Settings settings;
  return settings;
}

bool Settings::Load(const std::filesystem::path& shippedFile, const std::filesystem::path& overrideFile) {
  bool ok = ApplyFile(shippedFile);
  // ApplyFile stands before "&& ok" so that the override is still applied when the shipped file
  // failed.
  if (!overrideFile.empty()) ok = ApplyFile(overrideFile) && ok;
  return ok;
}

bool Settings::ApplyFile(const std::filesystem::path& file) {
  auto text = Files::ReadText(file);
  if (!text) {
    Log::Error("settings file {} cannot be read", file.string());
    return false;
  }
  return ApplyText(*text, file.string());
}

bool Settings::ApplyText(std::string_view text, const std::string& source) {
  std::string error;
  auto parsed = JsonText::Parse(text, error);
  if (!parsed || !parsed->is_object()) {
    Log::Error("settings file {} is not a JSON object{}", source, error.empty() ? "" : " (" + error + ")");
    return false;
  }
  Apply(*parsed);
  return true;
}

void Settings::Apply(const nlohmann::json& overrides) {
  // Replaces whole values: an object nested under a key is not merged with the one it replaces.
  for (auto& [key, value] : overrides.items()) values_[key] = value;
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (!it->is_string()) {
    Log::Warning("setting \"{}\" is not a text; using \"{}\"", key, fallback);
    return fallback;
  }
  return it->get<std::string>();
}

int Settings::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  // The range is tested on 64 bits before narrowing: 3000000000 is refused here, and so is 3.0,
  // which JSON stores as a float.
  if (!it->is_number_integer() || it->get<int64_t>() < std::numeric_limits<int>::min() ||
      it->get<int64_t>() > std::numeric_limits<int>::max()) {
    Log::Warning("setting \"{}\" is not a 32-bit integer; using {}", key, fallback);
    return fallback;
  }
  return it->get<int>();
}

double Settings::GetTimeoutSeconds(const std::string& key, int fallbackMs) const {
  int ms = GetInt(key, fallbackMs);
  // With a fallback of 5000, a stored 0 gives 5.0 seconds and a stored 1500 gives 1.5.
  if (ms <= 0) {
    Log::Warning("setting \"{}\" is {}, not a positive time-out in milliseconds; using {}", key, ms, fallbackMs);
    ms = fallbackMs;
  }
  return ms / 1000.0;
}

bool Settings::IsAddress(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end() || !it->is_string() || !key.ends_with("Url")) return false;
  const std::string& value = it->get_ref<const std::string&>();
  return value.starts_with("https://") || value.starts_with("http://");
}

}  // namespace platform

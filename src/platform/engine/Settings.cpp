#include "Settings.h"

#include "Files.h"
#include "Log.h"

namespace platform {

Settings& Settings::Instance() {
  static Settings settings;
  return settings;
}

bool Settings::Load(const std::filesystem::path& shippedFile, const std::filesystem::path& overrideFile) {
  bool ok = ApplyFile(shippedFile);
  if (!overrideFile.empty()) ok = ApplyFile(overrideFile) && ok;
  return ok;
}

bool Settings::ApplyFile(const std::filesystem::path& file) {
  auto text = Files::ReadText(file);
  if (!text) {
    Log::Error("settings file {} cannot be read", file.string());
    return false;
  }
  auto parsed = nlohmann::json::parse(*text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    Log::Error("settings file {} is not a JSON object", file.string());
    return false;
  }
  Apply(parsed);
  return true;
}

void Settings::Apply(const nlohmann::json& overrides) {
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
  if (!it->is_number_integer()) {
    Log::Warning("setting \"{}\" is not an integer; using {}", key, fallback);
    return fallback;
  }
  return it->get<int>();
}

}  // namespace platform

#pragma once
// Build and deployment settings: keys, endpoints, identifiers. Read from the shipped settings
// file, then overridden key by key by a file given on the command line or in PEGDROP_SETTINGS.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

class Settings {
 public:
  static Settings& Instance();

  // Loads the shipped file and applies overrideFile (may be empty). Returns false and logs the
  // file and the problem when one cannot be read or is not a JSON object; known keys keep their
  // previous values then.
  bool Load(const std::filesystem::path& shippedFile, const std::filesystem::path& overrideFile);
  // Applies the keys of a JSON object on top of the current values.
  void Apply(const nlohmann::json& overrides);
  // The same for the text of a settings file; false, logged with source, when it is not a JSON
  // object.
  bool ApplyText(std::string_view text, const std::string& source);

  std::string GetString(const std::string& key, const std::string& fallback = {}) const;
  int GetInt(const std::string& key, int fallback = 0) const;
  // A duration in milliseconds that must be positive (a time-out of 0 would mean none); any other
  // value is refused with a warning and fallbackMs is used. In seconds.
  double GetTimeoutSeconds(const std::string& key, int fallbackMs) const;
  // Whether a setting is an address that may be put into a table's endpoint: its key ends in
  // "Url" and its value is an http or https address. Keys and identifiers never are.
  bool IsAddress(const std::string& key) const;
  bool Has(const std::string& key) const { return values_.contains(key); }
  const nlohmann::json& Values() const { return values_; }

 private:
  bool ApplyFile(const std::filesystem::path& file);
  nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace platform

#pragma once
// The key-value preferences store: integers, floats and texts under text keys, kept in one JSON
// file in the data folder and replaced atomically when saved.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

class Prefs {
 public:
  // Reads the file; a missing or empty file is an empty store, a damaged one is set aside as
  // "<file>.damaged" (Files::SetAside), logged, and the store starts empty.
  static void Open(const std::filesystem::path& file);
  static const std::filesystem::path& File();

  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0);
  static std::string GetString(const std::string& key, const std::string& fallback = {});
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Queues the changed store for the disk writer, as the engine does at the end of every frame
  // that changed it; false when no file is open.
  static bool Save();
  static bool Dirty();
};

}  // namespace platform

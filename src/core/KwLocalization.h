#pragma once
// Text keys -> texts in the player's language, with the English table as the fallback. The
// language follows the device's, as long as the device has a font that can show it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/LanguageType.h"
#include "core/SystemLanguage.h"

namespace QvGame {

class KwLocalization {
 public:
  static inline const std::vector<std::string> defaultFontNames = {
      "Droid Sans Fallback", "Droid Sans", "Heiti SC", "Helvetica", "华文细黑", "黑体", "宋体", "微软雅黑", "sans-serif"};
  static constexpr const char* KEY_CODE = "KEY";
  static constexpr const char* FILE_PATH = "KwLocalization/localization";
  static constexpr const char* kTablePrefix = "KwLocalization/";
  static constexpr const char* kNoDefine = "[NoDefine]";

  // Whether the operating system has a font of this family (through fontconfig); tests replace it.
  static inline std::function<bool(const std::string& family)> osFontAvailable;

  // Creates the instance for the device's language and loads the tables.
  static void Init();
  static std::string GetText(const std::string& key);
  // Switches to the language and reloads the tables; texts on screen keep their wording until set again.
  static void ManualSetLanguage(SystemLanguage language);
  // Only records the language.
  static void SetLanguage(SystemLanguage language);
  static QvGame::LanguageType GetLanguageAB(SystemLanguage language);
  static QvGame::LanguageType LanguageType() { return languageType; }
  // Forgets the instance and the language in use, for tests.
  static void Reset();

 private:
  KwLocalization() = default;
  static KwLocalization& EnsureInstance();
  void ReadData();
  // The table at "KwLocalization/<name>", or none when it is missing or malformed (logged).
  static std::optional<std::unordered_map<std::string, std::string>> LoadTable(std::string_view name);

  static inline std::unique_ptr<KwLocalization> mInstance;
  static inline QvGame::LanguageType languageType = QvGame::LanguageType::EN;

  SystemLanguage language = SystemLanguage::English;
  std::unordered_map<std::string, std::string> textData;
  std::optional<std::unordered_map<std::string, std::string>> defaultTextData;
};

}  // namespace QvGame

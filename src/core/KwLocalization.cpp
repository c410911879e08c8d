/*
 * Picks a text language, loads its table and looks texts up by key. Init and ManualSetLanguage
 * record the language, have ReadData load the tables and then publish the matching languageType;
 * GetLanguageAB makes the choice in both steps, so the two agree as long as the fonts do not
 * change. The instance and languageType are static state shared by all callers. A lookup tries the
 * chosen table, then the English one, then returns a marked key.
 */
#include "core/KwLocalization.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "core/KwLocalizationData.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace QvGame {
namespace {

constexpr const char* kNoTable = "未检测到语言配置文件";

bool IsGenericFamily(const std::string& family) {
  return family == "sans-serif" || family == "serif" || family == "monospace";
}

// A generic family stands for whatever the font configuration substitutes for it; any other name
// must be the family of an installed font.
bool FontconfigHasFamily(const std::string& family) {
  // Every fontconfig object obtained below belongs to this function and is destroyed before it
  // returns.
  if (!FcInit()) return false;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  bool found = false;
  if (IsGenericFamily(family)) {
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    // Matching yields the closest font even for an unknown name, which suits a generic family but
    // would make any name seem installed.
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
      found = result == FcResultMatch;
      FcPatternDestroy(match);
    }
  } else {
    // Listing returns just the fonts that really carry the family, so an empty set means it is not
    // installed.
    FcObjectSet* properties = FcObjectSetBuild(FC_FAMILY, nullptr);
    if (FcFontSet* fonts = FcFontList(nullptr, pattern, properties)) {
      found = fonts->nfont > 0;
      FcFontSetDestroy(fonts);
    }
    FcObjectSetDestroy(properties);
  }
  FcPatternDestroy(pattern);
  return found;
}

// Stops at the first family found. Nothing is cached, so each GetLanguageAB call asks again.
bool AnyDefaultFont() {
  auto available = KwLocalization::osFontAvailable ? KwLocalization::osFontAvailable : FontconfigHasFamily;
  return std::any_of(KwLocalization::defaultFontNames.begin(), KwLocalization::defaultFontNames.end(), available);
}

}  // namespace

// Creates an instance without loading tables. The constructor is private, which rules out
// make_unique.
KwLocalization& KwLocalization::EnsureInstance() {
  if (!mInstance) mInstance.reset(new KwLocalization());
  return *mInstance;
}

// Discards any earlier instance with its tables. The language must be set before ReadData, which
// chooses the table from it.
void KwLocalization::Init() {
  mInstance.reset(new KwLocalization());
  mInstance->language = CurrentSystemLanguage();
  mInstance->ReadData();
  languageType = GetLanguageAB(mInstance->language);
}

// The first call runs Init if no instance exists. A key "title" found in neither table gives
// "[NoDefine]title", so a gap shows up on screen instead of failing.
std::string KwLocalization::GetText(const std::string& key) {
  if (!mInstance) Init();
  if (auto it = mInstance->textData.find(key); it != mInstance->textData.end()) return it->second;
  if (mInstance->defaultTextData)
    if (auto it = mInstance->defaultTextData->find(key); it != mInstance->defaultTextData->end()) return it->second;
  return kNoDefine + key;
}

void KwLocalization::ManualSetLanguage(SystemLanguage language) {
  KwLocalization& self = EnsureInstance();
  self.language = language;
  self.ReadData();
  languageType = GetLanguageAB(language);
}

// Neither the tables nor languageType change here, and an instance created by this call holds no
// texts yet; loading is left to Init or ManualSetLanguage.
void KwLocalization::SetLanguage(SystemLanguage language) { EnsureInstance().language = language; }

// The three Chinese variants share one table, and a language without a case of its own falls back
// to English.
QvGame::LanguageType KwLocalization::GetLanguageAB(SystemLanguage language) {
  // Without a font that can draw other scripts, English is the only safe choice.
  if (!AnyDefaultFont()) return QvGame::LanguageType::EN;
  switch (language) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional: return QvGame::LanguageType::CN;
    case SystemLanguage::French: return QvGame::LanguageType::FR;
    case SystemLanguage::German: return QvGame::LanguageType::GE;
    case SystemLanguage::Italian: return QvGame::LanguageType::IT;
    case SystemLanguage::Russian: return QvGame::LanguageType::RU;
    case SystemLanguage::Spanish: return QvGame::LanguageType::SP;
    case SystemLanguage::Portuguese: return QvGame::LanguageType::PT;
    case SystemLanguage::Thai: return QvGame::LanguageType::TA;
    case SystemLanguage::Turkish: return QvGame::LanguageType::TK;
    default: return QvGame::LanguageType::EN;
  }
}

// The next GetText finds no instance and runs Init again.
void KwLocalization::Reset() {
  mInstance.reset();
  languageType = QvGame::LanguageType::EN;
}

// A table is taken whole or not at all: one value that is not a text rejects it, after each such
// key has been logged. A missing resource returns none without a message from this function.
std::optional<std::unordered_map<std::string, std::string>> KwLocalization::LoadTable(std::string_view name) {
  std::string path = kTablePrefix + std::string(name);
  auto text = platform::Resources::LoadText(path);
  if (!text) return std::nullopt;
  std::string error;
  auto json = platform::JsonText::Parse(*text, error);
  if (!json) {
    platform::Log::Error("language table {} is not valid JSON ({}); it is skipped", path, error);
    return std::nullopt;
  }
  if (!json->is_object()) {
    platform::Log::Error("language table {} is not a JSON object; it is skipped", path);
    return std::nullopt;
  }
  KwLocalizationData data;
  std::vector<std::string> problems;
  data.FromJsonData(*json, problems);
  if (!problems.empty()) {
    for (auto& p : problems) platform::Log::Error("language table {}: {}; the table is skipped", path, p);
    return std::nullopt;
  }
  return std::unordered_map<std::string, std::string>(data.LanguageData.begin(), data.LanguageData.end());
}

// For French without a usable FR table, the English one becomes textData while languageType still
// ends up FR. If no table loads, textData keeps its previous contents.
void KwLocalization::ReadData() {
  QvGame::LanguageType type = GetLanguageAB(language);
  auto chosen = LoadTable(LanguageTypeName(type));
  if (!chosen && type != QvGame::LanguageType::EN) chosen = LoadTable(LanguageTypeName(QvGame::LanguageType::EN));
  if (chosen) textData = std::move(*chosen);
  else platform::Log::Error(kNoTable);

  if (type == QvGame::LanguageType::EN) {
    // English is already the chosen table, so a fallback copy would add nothing.
    defaultTextData.reset();
  } else if (auto english = LoadTable(LanguageTypeName(QvGame::LanguageType::EN))) {
    defaultTextData = std::move(*english);
  }
}

}  // namespace QvGame

#pragma once
// The language the device is set to, as the phone reports it.
#include <string_view>

namespace QvGame {

enum class SystemLanguage {
  Unknown = 0,
  English,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  French,
  German,
  Italian,
  Russian,
  Spanish,
  Portuguese,
  Thai,
  Turkish,
  Japanese,
  Korean,
  Arabic,
  Dutch,
  Polish,
  Vietnamese,
  Indonesian,
};

// From a POSIX locale name such as "zh_CN.UTF-8", "pt_BR" or "fr"; Unknown when not recognised.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);
// The desktop's language: the first of LC_ALL, LC_MESSAGES, LANG that is set (LANGUAGE's first
// entry takes precedence, as for message catalogues).
SystemLanguage CurrentSystemLanguage();

}  // namespace QvGame

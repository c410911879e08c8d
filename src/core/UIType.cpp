/*
 * Builds the key that UIManager uses to find a view. Without multiple push the suffix is empty and
 * the serial is 0, so two keys from the same template compare equal and share one view; with it
 * they differ.
 */
#include "core/UIType.h"

#include <fmt/format.h>

#include <string_view>

#include "platform/engine/Random.h"

namespace QvGame {

// name_ reads path_, so path_ must stay declared before it. Without a "/" rfind gives npos, and
// npos + 1 is 0: the whole path is the name.
UIType::UIType(std::string path, bool multiplePush)
    : randomString(RandomSuffix(multiplePush)),
      path_(std::move(path)),
      name_(path_.substr(path_.rfind('/') + 1)),
      serial_(NextSerial(multiplePush)) {}

UIType::UIType(const nlohmann::json* prefabNode, bool multiplePush)
    : prefab(prefabNode), randomString(RandomSuffix(multiplePush)), serial_(NextSerial(multiplePush)) {
  if (prefab && prefab->is_object() && prefab->contains("name") && (*prefab)["name"].is_string())
    name_ = (*prefab)["name"].get<std::string>();
}

std::string UIType::ToString() const { return fmt::format("path : {0} name : {1}", path_, name_); }

uint64_t UIType::NextSerial(bool multiplePush) {
  static uint64_t last = 0;
  return multiplePush ? ++last : 0;
}

std::string UIType::RandomSuffix(bool multiplePush) {
  if (!multiplePush) return {};
  static constexpr std::string_view kAlphabet =
      "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
  // The upper bound is exclusive, so the length is 0 to 5.
  int length = platform::Random::Range(0, kMaxRandomLength + 1);
  std::string suffix;
  for (int i = 0; i < length; ++i) suffix += kAlphabet[platform::Random::Range(0, static_cast<int>(kAlphabet.size()))];
  return suffix;
}

}  // namespace QvGame

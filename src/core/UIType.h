#pragma once
// Names a view's template and keys the cache of created views. With multiple push every UIType
// gets a random suffix, so each context has a key of its own.
#include <compare>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace QvGame {

class UIType {
 public:
  static constexpr int kMaxRandomLength = 5;

  // From a resource path such as "View/GetBallView"; the name is the part after the last "/".
  UIType(std::string path, bool multiplePush);
  // From a template given directly (a parsed template node); the name is the template's.
  UIType(const nlohmann::json* prefab, bool multiplePush);

  const std::string& Path() const { return path_; }
  const std::string& Name() const { return name_; }
  std::string ToString() const;

  const nlohmann::json* prefab = nullptr;
  std::string randomString;

  auto operator<=>(const UIType&) const = default;

 private:
  static std::string RandomSuffix(bool multiplePush);
  static uint64_t NextSerial(bool multiplePush);
  std::string path_;
  std::string name_;
  // Random suffixes repeat (an empty one in one case of six), so a multiple-push key also carries
  // a serial number that no other UIType of the process has; copies share it.
  uint64_t serial_ = 0;
};

}  // namespace QvGame

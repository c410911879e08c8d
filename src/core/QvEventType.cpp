#include "core/QvEventType.h"

#include <array>
#include <string_view>

namespace QvGame {

std::string ToString(QvEventType type) {
  static constexpr std::array<std::string_view, 11> kNames = {
      "IAP_EVENT",  "GAME_START", "SCENE_LOAD_START", "SCENE_LOAD_FINISH", "REWARD_ADS_FINISH", "LEVEL_UP",
      "REFRESH_UI", "COINCHANGED", "DOLLARCHANGED",   "BALLCHANGE",        "AMAZONCHANGE"};
  auto index = static_cast<size_t>(type);
  if (index < kNames.size()) return std::string(kNames[index]);
  // A value cast from a number outside the list: name it by its number so a log still says which.
  return std::to_string(static_cast<int>(type));
}

}  // namespace QvGame

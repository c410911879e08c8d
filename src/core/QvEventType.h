#pragma once
// The kinds of event the bus carries. The values are fixed: they are part of the game's vocabulary.
#include <string>

namespace QvGame {

enum class QvEventType : int {
  IAP_EVENT = 0,
  GAME_START = 1,
  SCENE_LOAD_START = 2,
  SCENE_LOAD_FINISH = 3,
  REWARD_ADS_FINISH = 4,
  LEVEL_UP = 5,
  REFRESH_UI = 6,
  COINCHANGED = 7,
  DOLLARCHANGED = 8,
  BALLCHANGE = 9,
  AMAZONCHANGE = 10,
};

// The value's own name ("SCENE_LOAD_START"), or its number for a value outside the list.
std::string ToString(QvEventType type);

}  // namespace QvGame

#pragma once
// Whether the player asked for less motion on screen; off while no audio manager holds the switch.
#include "core/AudioManager.h"

namespace QvGame {

inline bool MotionReduced() {
  const AudioManager* audio = AudioManager::Instance();
  return audio && audio->ReduceMotionStatus();
}

}  // namespace QvGame

#pragma once
// The board's sounds and vibrations go through the audio manager, which exists once start-up has
// attached it; a board built without it (tests, tools) stays silent.
#include <string>

#include "core/AudioManager.h"

namespace BoardSound {

inline void PlayTone(const std::string& name) {
  if (auto* audio = QvGame::AudioManager::Instance()) audio->PlayTone(name);
}

inline void PlayMusic(const std::string& name) {
  if (auto* audio = QvGame::AudioManager::Instance()) audio->PlayMusic(name, true);
}

inline void Vibrate(QvGame::VibrateLevel level) {
  if (auto* audio = QvGame::AudioManager::Instance()) audio->Vibrate(level);
}

}  // namespace BoardSound

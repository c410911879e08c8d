#pragma once
// Sound effects (tones), music, vibration and the player's five switches. Tones are never played
// when asked for: requests are collected and played together on every sixth frame, each distinct
// tone once, so bursts of identical events make one sound.
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/VibrateLevel.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace QvGame {

class AudioManager final : public platform::Behaviour {
 public:
  static constexpr int MAX_TONE_SAME_TIME = 20;
  static constexpr int MAX_TONE_COUNT = 1000;
  static constexpr int kFlushEveryFrames = 6;
  static constexpr float kMusicVolume = 0.5f;
  static constexpr const char* kSoundKey = "sound";
  static constexpr const char* kMusicKey = "music";
  static constexpr const char* kVibrateKey = "vibrate";
  static constexpr const char* kLeftHandKey = "left_hand_status";
  static constexpr const char* kReduceMotionKey = "reduce_motion";

  using ClipList = std::vector<std::shared_ptr<platform::AudioClip>>;

  // The live manager, null before start-up added it.
  static AudioManager* Instance() { return instance.get(); }

  void PlayTone(const std::string& name);
  void PlayToneStop();
  void PlayMusic(const std::string& name, bool loop = true);
  void StopMusic();
  void PauseMusic();
  void RestoreMusic();
  void Vibrate(VibrateLevel level);
  // Both lists become the configuration asset's clips followed by the extra ones (null: none).
  void RefreshSoundCache(const ClipList* extraTones, const ClipList* extraMusic);

  bool MusicStatus() const { return musicStatus; }
  void SetMusicStatus(bool on);
  bool SoundStatus() const { return soundStatus; }
  void SetSoundStatus(bool on);
  bool VibrateStatus() const { return vibrateStatus; }
  void SetVibrateStatus(bool on);
  bool LeftHandStatus() const { return leftHandStatus; }
  void SetLeftHandStatus(bool on);
  // Shakes, turning lights and long flights are cut short or left out; what the player wins is not.
  bool ReduceMotionStatus() const { return reduceMotionStatus; }
  void SetReduceMotionStatus(bool on);

  const std::string& CurrentMusicName() const { return currentMusicName; }
  const std::string& LastMusicName() const { return lastMusicName; }
  int QueuedToneCount() const { return toneQueueIndex; }
  // The music is heard now: started, and neither stopped nor paused.
  bool MusicPlaying() const { return musicAudioSource && musicAudioSource->isPlaying(); }

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void BuildClipMaps();

  static inline platform::Ref<AudioManager> instance;

  std::array<int, MAX_TONE_SAME_TIME> toneQueue{};
  int toneQueueIndex = 0;
  std::array<int, MAX_TONE_COUNT> tonePlayFlagArray{};
  platform::Ref<platform::AudioSource> toneAudioSource;
  platform::Ref<platform::AudioSource> musicAudioSource;
  ClipList toneAudioClipList;
  ClipList musicAudioClipList;
  std::unordered_map<std::string, int> toneAudioClipDictionary;
  std::unordered_map<std::string, int> musicAudioClipDictionary;
  std::string currentMusicName;
  std::string lastMusicName;
  bool musicStatus = true;
  bool soundStatus = true;
  bool vibrateStatus = true;
  bool leftHandStatus = false;
  bool reduceMotionStatus = false;
};

}  // namespace QvGame

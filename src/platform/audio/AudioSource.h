#pragma once
// Plays clips on its game object: one main voice (Play, Stop, Pause, UnPause, loop) and any number
// of overlapping one-shots. Audio follows real time, not the game's time scale.
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"

namespace platform {

class AudioSource : public Behaviour {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  // Starts the clip whenever the source is enabled.
  bool playOnAwake = true;

  float volume() const { return volume_; }
  void set_volume(float volume);
  bool mute() const { return mute_; }
  void set_mute(bool mute);

  // Starts the clip from its beginning on the main voice (stopping what it played).
  void Play();
  void Stop();
  // Pause and UnPause hold and release the main voice and the one-shots alike.
  void Pause();
  void UnPause();
  // Plays a clip over whatever plays already, at volume × volumeScale.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
  // The main voice is playing (not paused, not ended).
  bool isPlaying() const;

  void Fields(FieldVisitor& visitor) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  float Effective(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
  void StopAll();

  float volume_ = 1;
  bool mute_ = false;
  uint64_t voice_ = 0;
  bool paused_ = false;
  struct OneShot {
    uint64_t voice;
    float scale;
  };
  std::vector<OneShot> oneShots_;
};

}  // namespace platform

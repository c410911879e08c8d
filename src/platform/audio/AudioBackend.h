#pragma once
// Where sounds go: the sound device (SDL_mixer) or the silent recorder of headless runs. A voice
// is one playing of a clip; ids are unique across backends, so a voice of a closed backend is
// simply no longer playing.
#include <cstdint>

namespace platform {

class AudioClip;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Starts the clip on a new voice; returns its id, 0 when it cannot play.
  virtual uint64_t Play(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void Stop(uint64_t voice) = 0;
  virtual void SetPaused(uint64_t voice, bool paused) = 0;
  virtual void SetVolume(uint64_t voice, float volume) = 0;
  // Started and neither ended, nor stopped; a paused voice still counts.
  virtual bool IsAlive(uint64_t voice) const = 0;

 protected:
  static uint64_t NextVoiceId() {
    static uint64_t next = 0;
    return ++next;
  }
};

}  // namespace platform

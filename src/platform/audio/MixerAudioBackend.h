#pragma once
// The sound device through SDL_mixer: each voice plays on a mixer channel; clips are decoded once
// and kept.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace platform {

class MixerAudioBackend final : public AudioBackend {
 public:
  // Opens the default device; null with the reason in `error` when there is none.
  static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
  ~MixerAudioBackend() override;

  uint64_t Play(const AudioClip& clip, float volume, bool loop) override;
  void Stop(uint64_t voice) override;
  void SetPaused(uint64_t voice, bool paused) override;
  void SetVolume(uint64_t voice, float volume) override;
  bool IsAlive(uint64_t voice) const override;

 private:
  MixerAudioBackend() = default;
  Mix_Chunk* Chunk(const AudioClip& clip);
  // The channel of a voice, or -1 when the voice ended or its channel went to another voice.
  int ChannelOf(uint64_t voice) const;

  std::map<std::string, Mix_Chunk*> chunks_;  // by file
  std::vector<uint64_t> channelVoice_;         // the voice each channel last started
};

}  // namespace platform

#include "platform/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Log.h"

namespace platform {

namespace {
constexpr int kInitialChannels = 32;
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
  backend->channelVoice_.assign(Mix_AllocateChannels(kInitialChannels), 0);
  return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
  Mix_HaltChannel(-1);
  for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::Chunk(const AudioClip& clip) {
  std::string file = clip.file().string();
  if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) {
    Log::Error("audio clip \"{}\" cannot be decoded from {}: {}", clip.resourcePath(), file, Mix_GetError());
    return nullptr;
  }
  chunks_[file] = chunk;
  return chunk;
}

uint64_t MixerAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk) return 0;
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) {
    // Every channel busy: one-shots overlap, so make room rather than drop the sound.
    channelVoice_.resize(Mix_AllocateChannels(static_cast<int>(channelVoice_.size()) * 2), 0);
    channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  }
  if (channel < 0) {
    Log::Warning("audio clip \"{}\" not played: {}", clip.resourcePath(), Mix_GetError());
    return 0;
  }
  Mix_Volume(channel, MixerVolume(volume));
  uint64_t id = NextVoiceId();
  channelVoice_[channel] = id;
  return id;
}

int MixerAudioBackend::ChannelOf(uint64_t voice) const {
  if (voice == 0) return -1;
  auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
  if (it == channelVoice_.end()) return -1;
  int channel = static_cast<int>(it - channelVoice_.begin());
  return Mix_Playing(channel) ? channel : -1;
}

void MixerAudioBackend::Stop(uint64_t voice) {
  if (int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void MixerAudioBackend::SetPaused(uint64_t voice, bool paused) {
  int channel = ChannelOf(voice);
  if (channel < 0) return;
  if (paused) Mix_Pause(channel);
  else Mix_Resume(channel);
}

void MixerAudioBackend::SetVolume(uint64_t voice, float volume) {
  if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool MixerAudioBackend::IsAlive(uint64_t voice) const { return ChannelOf(voice) >= 0; }

}  // namespace platform

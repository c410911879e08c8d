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

// SDL_mixer is loaded when the sound device opens, after the first frame, rather than with the
// program: it brings some seventy libraries (its decoders and their sound servers), whose
// symbols held the first picture back, and every library loaded after them (the GL driver)
// linked more slowly for having them in the process's search list.
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

#define PEGDROP_MIXER_FUNCTIONS(X)                                                                              \
  X(Mix_OpenAudio) X(Mix_CloseAudio) X(Mix_AllocateChannels) X(Mix_LoadWAV_RW) X(Mix_FreeChunk)                 \
  X(Mix_PlayChannelTimed) X(Mix_HaltChannel) X(Mix_Playing) X(Mix_Pause) X(Mix_Resume) X(Mix_Volume)

struct MixerLibrary {
#define PEGDROP_MIXER_MEMBER(name) decltype(&::name) name = nullptr;
  PEGDROP_MIXER_FUNCTIONS(PEGDROP_MIXER_MEMBER)
#undef PEGDROP_MIXER_MEMBER
};

// The loaded library, kept for the process; null with the reason in error when it cannot be had.
const MixerLibrary* Mixer(std::string& error) {
  static MixerLibrary library;
  static std::string failure;
  static const bool loaded = [] {
    void* handle = SDL_LoadObject(kMixerLibrary);
    if (!handle) {
      failure = SDL_GetError();
      return false;
    }
#define PEGDROP_MIXER_RESOLVE(name)                                                            \
  library.name = reinterpret_cast<decltype(&::name)>(SDL_LoadFunction(handle, #name));         \
  if (!library.name) {                                                                         \
    failure = std::string(kMixerLibrary) + " has no " #name;                                   \
    return false;                                                                              \
  }
    PEGDROP_MIXER_FUNCTIONS(PEGDROP_MIXER_RESOLVE)
#undef PEGDROP_MIXER_RESOLVE
    return true;
  }();
  if (!loaded) error = failure;
  return loaded ? &library : nullptr;
}

// Only reached once Open has loaded the library.
const MixerLibrary& Mix() {
  std::string unused;
  return *Mixer(unused);
}
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
  if (!Mixer(error)) return nullptr;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (Mix().Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
  backend->channelVoice_.assign(Mix().Mix_AllocateChannels(kInitialChannels), 0);
  return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
  Mix().Mix_HaltChannel(-1);
  for (auto& [file, chunk] : chunks_) Mix().Mix_FreeChunk(chunk);
  Mix().Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::Chunk(const AudioClip& clip) {
  std::string file = clip.file().string();
  if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = Mix().Mix_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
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
  int channel = Mix().Mix_PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
  if (channel < 0) {
    // Every channel busy: one-shots overlap, so make room rather than drop the sound.
    channelVoice_.resize(Mix().Mix_AllocateChannels(static_cast<int>(channelVoice_.size()) * 2), 0);
    channel = Mix().Mix_PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
  }
  if (channel < 0) {
    Log::Warning("audio clip \"{}\" not played: {}", clip.resourcePath(), Mix_GetError());
    return 0;
  }
  Mix().Mix_Volume(channel, MixerVolume(volume));
  uint64_t id = NextVoiceId();
  channelVoice_[channel] = id;
  return id;
}

int MixerAudioBackend::ChannelOf(uint64_t voice) const {
  if (voice == 0) return -1;
  auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
  if (it == channelVoice_.end()) return -1;
  int channel = static_cast<int>(it - channelVoice_.begin());
  return Mix().Mix_Playing(channel) ? channel : -1;
}

void MixerAudioBackend::Stop(uint64_t voice) {
  if (int channel = ChannelOf(voice); channel >= 0) Mix().Mix_HaltChannel(channel);
}

void MixerAudioBackend::SetPaused(uint64_t voice, bool paused) {
  int channel = ChannelOf(voice);
  if (channel < 0) return;
  if (paused) Mix().Mix_Pause(channel);
  else Mix().Mix_Resume(channel);
}

void MixerAudioBackend::SetVolume(uint64_t voice, float volume) {
  if (int channel = ChannelOf(voice); channel >= 0) Mix().Mix_Volume(channel, MixerVolume(volume));
}

bool MixerAudioBackend::IsAlive(uint64_t voice) const { return ChannelOf(voice) >= 0; }

}  // namespace platform

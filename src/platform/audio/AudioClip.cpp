/*
 * Turns a resource path into a clip that knows its WAV file, format and length, and keeps that
 * clip for the rest of the process. The samples are decoded only to measure them and are freed at
 * once; an output that needs them decodes the stored file itself. Failed loads are not cached, so
 * asking again for the same path tries the file, and logs, again.
 */
#include "platform/audio/AudioClip.h"

#include <SDL.h>

#include <map>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace platform {

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
  static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> cache;
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;

  auto file = Resources::Find(resourcePath, {".wav"});
  if (!file) {
    Log::Error("audio clip \"{}\" not found (no {}.wav in the resource folders)", resourcePath, resourcePath);
    return nullptr;
  }
  // Decoding needs no audio device, so headless runs know the length too.
  SDL_AudioSpec wav{};
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file->string().c_str(), &wav, &buffer, &bytes)) {
    Log::Error("audio clip \"{}\": {} is not a readable WAV file: {}", resourcePath, file->string(), SDL_GetError());
    return nullptr;
  }
  SDL_FreeWAV(buffer);
  int frameBytes = SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels;
  if (wav.freq <= 0 || frameBytes <= 0) {
    Log::Error("audio clip \"{}\": {} has no sample rate or channels", resourcePath, file->string());
    return nullptr;
  }

  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->resourcePath_ = std::string(resourcePath);
  size_t slash = clip->resourcePath_.find_last_of('/');
  clip->name_ = slash == std::string::npos ? clip->resourcePath_ : clip->resourcePath_.substr(slash + 1);
  clip->file_ = *file;
  clip->frequency_ = wav.freq;
  clip->channels_ = wav.channels;
  // The first division is in whole numbers and yields sample frames: 176400 bytes of 16-bit
  // stereo, at 4 bytes a frame, are 44100 frames, or 1 second at 44100 Hz.
  clip->length_ = static_cast<float>(bytes / frameBytes) / static_cast<float>(wav.freq);
  cache.emplace(clip->resourcePath_, clip);
  return clip;
}

}  // namespace platform

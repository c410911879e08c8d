/*
 * Holds the one backend of the process in a slot that starts silent and is never empty. Switching
 * destroys the previous backend, so a reference taken from it must not be kept across a switch.
 */
#include "platform/audio/AudioOutput.h"

#include "platform/audio/MixerAudioBackend.h"
#include "platform/engine/Log.h"

namespace platform {

namespace {

std::unique_ptr<AudioBackend>& Current() {
  static std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudioBackend>();
  return backend;
}

}  // namespace

AudioBackend& AudioOutput::Backend() { return *Current(); }

SilentAudioBackend* AudioOutput::Silent() { return dynamic_cast<SilentAudioBackend*>(Current().get()); }

SilentAudioBackend& AudioOutput::UseSilent() {
  auto silent = std::make_unique<SilentAudioBackend>();
  SilentAudioBackend& ref = *silent;
  Current() = std::move(silent);
  return ref;
}

bool AudioOutput::OpenDevice() {
  std::string error;
  auto mixer = MixerAudioBackend::Open(error);
  if (!mixer) {
    Log::Warning("audio device cannot be opened ({}); playing silently", error);
    return false;
  }
  // Replaced only after the device has opened; a failed open leaves the current backend as it was.
  Current() = std::move(mixer);
  return true;
}

}  // namespace platform

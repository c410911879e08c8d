#pragma once
// The audio backend of this run, chosen at start: the sound device for the window, the silent
// recorder for headless runs and tests (and whenever the device cannot be opened).
#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/SilentAudioBackend.h"

namespace platform {

class AudioOutput {
 public:
  // Silent until OpenDevice succeeds.
  static AudioBackend& Backend();
  // The recorder when the silent backend is in use, else null.
  static SilentAudioBackend* Silent();
  // A fresh silent backend (its record starts empty), releasing the device if it was open.
  static SilentAudioBackend& UseSilent();
  // Opens the sound device; when it cannot, logs one line and stays silent.
  static bool OpenDevice();
};

}  // namespace platform

#pragma once
// The output of headless runs and tests: nothing is heard, every play is recorded (clip, frame,
// time), and voices end when their clip's length of real time has passed.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace platform {

class SilentAudioBackend final : public AudioBackend {
 public:
  struct PlayRecord {
    std::string clip;   // the clip's name
    int64_t frame = 0;  // Time::frameCount when it started
    double time = 0;    // Time::time (game time) when it started
    double realTime = 0;
    float volume = 1;
    bool loop = false;
    uint64_t voice = 0;
  };

  uint64_t Play(const AudioClip& clip, float volume, bool loop) override;
  void Stop(uint64_t voice) override;
  void SetPaused(uint64_t voice, bool paused) override;
  void SetVolume(uint64_t voice, float volume) override;
  bool IsAlive(uint64_t voice) const override;

  // The latest plays, oldest first (a long run keeps the last few thousand).
  const std::deque<PlayRecord>& played() const { return played_; }
  // The plays of one clip, in order.
  std::vector<PlayRecord> PlaysOf(const std::string& clip) const;
  int AliveVoices() const;
  float VolumeOf(uint64_t voice) const;
  void Clear() { played_.clear(); }

 private:
  struct Voice {
    double length = 0;
    bool loop = false;
    double heard = 0;        // real seconds played before the last resume
    double resumedAt = 0;    // real time of the last start or resume
    bool paused = false;
    float volume = 1;
  };
  double Heard(const Voice& v) const;

  std::deque<PlayRecord> played_;
  std::map<uint64_t, Voice> voices_;
};

}  // namespace platform

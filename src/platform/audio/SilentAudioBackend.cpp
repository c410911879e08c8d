/*
 * Simulates playback by arithmetic on the unscaled clock, without a timer or callback: whether a
 * voice has ended is worked out when someone asks. The play records and the table of voices are
 * separate, so clearing the records stops no voice, and a later volume change does not alter a
 * record.
 */
#include "platform/audio/SilentAudioBackend.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Time.h"

namespace platform {

namespace {
constexpr size_t kKeptRecords = 4096;
}  // namespace

uint64_t SilentAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
  uint64_t id = NextVoiceId();
  voices_[id] = Voice{clip.length(), loop, 0, Time::unscaledTime, false, volume};
  played_.push_back(PlayRecord{clip.name(), Time::frameCount, Time::time, Time::unscaledTime, volume, loop, id});
  if (played_.size() > kKeptRecords) played_.pop_front();
  // Forget voices that ended long ago, so a long run keeps a small table.
  std::erase_if(voices_, [this](const auto& entry) { return !entry.second.loop && Heard(entry.second) >= entry.second.length + 1; });
  return id;
}

// A voice started at 10 and paused at 12 has heard 2 seconds; resumed at 20, it has heard 2 + 1 =
// 3 at time 21.
double SilentAudioBackend::Heard(const Voice& v) const {
  return v.heard + (v.paused ? 0.0 : Time::unscaledTime - v.resumedAt);
}

void SilentAudioBackend::Stop(uint64_t voice) { voices_.erase(voice); }

void SilentAudioBackend::SetPaused(uint64_t voice, bool paused) {
  auto it = voices_.find(voice);
  // A repeated resume must change nothing: moving resumedAt again would lose the time played since
  // the first one.
  if (it == voices_.end() || it->second.paused == paused) return;
  Voice& v = it->second;
  // Taken before the paused flag is set, because Heard stops counting the running stretch once it
  // is.
  if (paused) v.heard = Heard(v);
  else v.resumedAt = Time::unscaledTime;
  v.paused = paused;
}

void SilentAudioBackend::SetVolume(uint64_t voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

bool SilentAudioBackend::IsAlive(uint64_t voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return false;
  return it->second.loop || Heard(it->second) < it->second.length;
}

std::vector<SilentAudioBackend::PlayRecord> SilentAudioBackend::PlaysOf(const std::string& clip) const {
  std::vector<PlayRecord> out;
  std::copy_if(played_.begin(), played_.end(), std::back_inserter(out), [&](const PlayRecord& r) { return r.clip == clip; });
  return out;
}

// Asks IsAlive for each entry, since ended voices stay in the table until a later Play clears them
// out.
int SilentAudioBackend::AliveVoices() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [this](const auto& e) { return IsAlive(e.first); }));
}

float SilentAudioBackend::VolumeOf(uint64_t voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0f : it->second.volume;
}

}  // namespace platform

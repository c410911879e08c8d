/*
 * Turns a component's clip, volume and mute settings into calls on the current audio backend,
 * keeping only voice ids. The main voice and the one-shots share one volume and mute, so a change
 * to either is pushed to both at once. Disabling or destroying the component silences everything
 * it started.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioOutput.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"

namespace platform {

PEGDROP_REGISTER_COMPONENT(AudioSource);

void AudioSource::Fields(FieldVisitor& v) {
  // The clip is written as its resource path.
  v.Value("clip", ValueSlot{[this] { return clip ? nlohmann::json(clip->resourcePath()) : nlohmann::json(); },
                            [this](const nlohmann::json& j) {
                              clip = j.is_null() || j.get<std::string>().empty() ? nullptr : AudioClip::Load(j.get<std::string>());
                            }});
  v.Field("loop", loop);
  v.Field("playOnAwake", playOnAwake);
  // Volume and mute load through their setters, so the range limit holds and sounding voices
  // follow.
  v.Value("volume", ValueSlot{[this] { return nlohmann::json(volume_); },
                              [this](const nlohmann::json& j) { set_volume(j.get<float>()); }});
  v.Value("mute", ValueSlot{[this] { return nlohmann::json(mute_); }, [this](const nlohmann::json& j) { set_mute(j.get<bool>()); }});
}

void AudioSource::set_volume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  AudioBackend& out = AudioOutput::Backend();
  out.SetVolume(voice_, Effective(1));
  // Each one-shot keeps its own scale: at volume 0.5 and scale 0.5 it gets 0.25.
  for (const OneShot& s : oneShots_) out.SetVolume(s.voice, Effective(s.scale));
}

void AudioSource::set_mute(bool mute) {
  mute_ = mute;
  // Setting the unchanged volume again resends every level, 0 while muted.
  set_volume(volume_);
}

void AudioSource::Play() {
  AudioBackend& out = AudioOutput::Backend();
  out.Stop(voice_);
  // Cleared first, so a null clip leaves no stale id behind.
  voice_ = 0;
  paused_ = false;
  if (clip) voice_ = out.Play(*clip, Effective(1), loop);
}

void AudioSource::Stop() {
  AudioOutput::Backend().Stop(voice_);
  voice_ = 0;
  paused_ = false;
}

void AudioSource::Pause() {
  AudioBackend& out = AudioOutput::Backend();
  for (const OneShot& s : oneShots_) out.SetPaused(s.voice, true);
  // One-shots are held even without a live main voice, but paused_ is set only for a live one.
  if (!out.IsAlive(voice_)) return;
  out.SetPaused(voice_, true);
  paused_ = true;
}

void AudioSource::UnPause() {
  AudioBackend& out = AudioOutput::Backend();
  for (const OneShot& s : oneShots_) out.SetPaused(s.voice, false);
  if (!paused_) return;
  out.SetPaused(voice_, false);
  paused_ = false;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot) return;
  AudioBackend& out = AudioOutput::Backend();
  // Ended one-shots are dropped here, which keeps the list from growing; paused ones count as
  // alive and stay.
  std::erase_if(oneShots_, [&out](const OneShot& s) { return !out.IsAlive(s.voice); });
  if (uint64_t id = out.Play(*oneShot, Effective(volumeScale), false)) oneShots_.push_back({id, volumeScale});
}

// The backend counts a paused voice as alive, hence the extra flag.
bool AudioSource::isPlaying() const { return !paused_ && AudioOutput::Backend().IsAlive(voice_); }

void AudioSource::StopAll() {
  AudioBackend& out = AudioOutput::Backend();
  Stop();
  for (const OneShot& s : oneShots_) out.Stop(s.voice);
  oneShots_.clear();
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { StopAll(); }

void AudioSource::OnDestroy() { StopAll(); }

}  // namespace platform

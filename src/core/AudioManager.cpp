/*
 * Loads tone and music clips, finds them by name and plays them through two audio sources, under
 * switches kept in Prefs. Music starts at once, but PlayTone only queues an index, and Update
 * plays the queue every kFlushEveryFrames frames, so a tone asked for repeatedly within one window
 * sounds once. The queue, the flags and the name maps all hold positions in the clip lists, so a
 * change to a list must be followed by BuildClipMaps, as RefreshSoundCache does.
 */
#include "core/AudioManager.h"

#include "core/QvGameData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Time.h"
#include "platform/sdk/Haptics.h"

namespace QvGame {
namespace {

// The switch stored under key; a missing key is written with its default first.
bool ReadSwitch(const char* key, bool fallback) {
  if (!platform::Prefs::HasKey(key)) platform::Prefs::SetInt(key, fallback ? 1 : 0);
  // Only a stored 1 counts as on.
  return platform::Prefs::GetInt(key, fallback ? 1 : 0) == 1;
}

// A path that fails to load is skipped, so a clip's position may differ from that of its path;
// look clips up by name.
AudioManager::ClipList LoadClips(const std::vector<std::string>& paths) {
  AudioManager::ClipList clips;
  for (const std::string& path : paths)
    if (auto clip = platform::AudioClip::Load(path)) clips.push_back(std::move(clip));
  return clips;
}

void AddClips(AudioManager::ClipList& list, const AudioManager::ClipList* extra) {
  if (!extra) return;
  for (auto& clip : *extra)
    if (clip) list.push_back(clip);
}

// Name -> index in list order; of two clips with one name the later wins.
void MapNames(const AudioManager::ClipList& list, std::unordered_map<std::string, int>& map, const char* duplicateWarning,
              size_t capacity) {
  map.clear();
  for (size_t i = 0; i < list.size(); ++i) {
    // Keeps every mapped index below capacity, because a tone's index also addresses
    // tonePlayFlagArray. With a capacity of 3 and five clips, 0 to 2 are mapped and the other two
    // cannot be found by name.
    if (i >= capacity) {
      platform::Log::Error("more than {} clips: \"{}\" and the clips after it are left out", capacity, list[i]->name());
      break;
    }
    if (map.contains(list[i]->name())) platform::Log::Warning("{}{}", duplicateWarning, list[i]->name());
    map[list[i]->name()] = static_cast<int>(i);
  }
}

}  // namespace

PEGDROP_REGISTER_COMPONENT(AudioManager);

void AudioManager::Awake() {
  instance = this;
  soundStatus = ReadSwitch(kSoundKey, true);
  musicStatus = ReadSwitch(kMusicKey, true);
  vibrateStatus = ReadSwitch(kVibrateKey, true);
  leftHandStatus = ReadSwitch(kLeftHandKey, false);
  reduceMotionStatus = ReadSwitch(kReduceMotionKey, false);
  RefreshSoundCache(nullptr, nullptr);

  toneAudioSource = gameObject().AddComponent<platform::AudioSource>();
  toneAudioSource->playOnAwake = false;
  musicAudioSource = gameObject().AddComponent<platform::AudioSource>();
  musicAudioSource->loop = true;
  musicAudioSource->set_volume(kMusicVolume);
}

// Replaces both lists, so extras from an earlier call are gone unless passed again. Extras go in
// last and therefore win over a built-in clip of the same name. Without game data only the extras
// remain.
void AudioManager::RefreshSoundCache(const ClipList* extraTones, const ClipList* extraMusic) {
  QvGameData* data = QvGameData::Instance();
  toneAudioClipList = data ? LoadClips(data->toneAudioClipList) : ClipList{};
  musicAudioClipList = data ? LoadClips(data->musicAudioClipList) : ClipList{};
  AddClips(toneAudioClipList, extraTones);
  AddClips(musicAudioClipList, extraMusic);
  BuildClipMaps();
}

void AudioManager::BuildClipMaps() {
  // Queued indices may point past a shorter list now: start the window afresh.
  for (int i = 0; i < toneQueueIndex; ++i) tonePlayFlagArray[toneQueue[i]] = 0;
  toneQueueIndex = 0;
  MapNames(toneAudioClipList, toneAudioClipDictionary, "重复添加音效文件:", MAX_TONE_COUNT);
  // Music indices address no flag array, so the list's own size serves as a limit that is never
  // reached.
  MapNames(musicAudioClipList, musicAudioClipDictionary, "重复添加音乐文件:", musicAudioClipList.size());
}

void AudioManager::PlayTone(const std::string& name) {
  if (!soundStatus || name.empty()) return;
  auto it = toneAudioClipDictionary.find(name);
  if (it == toneAudioClipDictionary.end()) {
    platform::Log::Error("音效不存在: {}", name);
    return;
  }
  int index = it->second;
  // A flag of 1 means the tone already waits in the queue, so three requests in one window take
  // one slot.
  if (tonePlayFlagArray[index] == 1) return;
  // A full window drops further tones; they may be asked for again in the next one.
  if (toneQueueIndex >= MAX_TONE_SAME_TIME) return;
  toneQueue[toneQueueIndex++] = index;
  tonePlayFlagArray[index] = 1;
}

void AudioManager::Update() {
  if (platform::Time::frameCount % kFlushEveryFrames != 0) return;
  for (int i = 0; i < toneQueueIndex; ++i) {
    int index = toneQueue[i];
    if (toneAudioSource) toneAudioSource->PlayOneShot(toneAudioClipList[index]);
    // Cleared even without an audio source, or the tone could never be queued again.
    tonePlayFlagArray[index] = 0;
  }
  toneQueueIndex = 0;
}

void AudioManager::PlayToneStop() {
  if (toneAudioSource) toneAudioSource->Stop();
}

// The name is recorded before the switch is tested, so a track requested while music is off is the
// one SetMusicStatus starts later.
void AudioManager::PlayMusic(const std::string& name, bool loop) {
  lastMusicName = currentMusicName;
  currentMusicName = name;
  if (!musicStatus || name.empty() || !musicAudioSource) return;
  auto it = musicAudioClipDictionary.find(name);
  // An unknown name leaves the source as it was, still playing its earlier clip if it had one.
  if (it == musicAudioClipDictionary.end()) return;
  musicAudioSource->clip = musicAudioClipList[it->second];
  musicAudioSource->loop = loop;
  musicAudioSource->Play();
}

void AudioManager::StopMusic() {
  if (musicAudioSource) musicAudioSource->Stop();
}

void AudioManager::PauseMusic() {
  if (musicStatus && musicAudioSource) musicAudioSource->Pause();
}

void AudioManager::RestoreMusic() {
  if (musicStatus && musicAudioSource && !musicAudioSource->isPlaying()) musicAudioSource->Play();
}

void AudioManager::Vibrate(VibrateLevel level) {
  if (!vibrateStatus) return;
  switch (level) {
    case VibrateLevel::Light: platform::Haptics::Selection(); break;
    case VibrateLevel::Medium: platform::Haptics::MediumImpact(); break;
    case VibrateLevel::Heavy: platform::Haptics::Vibrate(); break;
  }
}

void AudioManager::SetMusicStatus(bool on) {
  // Must be set before PlayMusic, which returns early while the switch is off. The track restarts
  // looped, even if it was first asked for without a loop.
  musicStatus = on;
  platform::Prefs::SetInt(kMusicKey, on ? 1 : 0);
  if (on) PlayMusic(currentMusicName, true);
  else StopMusic();
}

void AudioManager::SetSoundStatus(bool on) {
  // Stops new requests only; tones already queued are still played by the next flush.
  soundStatus = on;
  platform::Prefs::SetInt(kSoundKey, on ? 1 : 0);
}

void AudioManager::SetVibrateStatus(bool on) {
  vibrateStatus = on;
  platform::Prefs::SetInt(kVibrateKey, on ? 1 : 0);
}

void AudioManager::SetLeftHandStatus(bool on) {
  leftHandStatus = on;
  platform::Prefs::SetInt(kLeftHandKey, on ? 1 : 0);
}

void AudioManager::SetReduceMotionStatus(bool on) {
  reduceMotionStatus = on;
  platform::Prefs::SetInt(kReduceMotionKey, on ? 1 : 0);
}

// A paused game (hidden, or under an advert) is silent: the tones stop where they are too.
void AudioManager::OnApplicationPause(bool paused) {
  if (toneAudioSource) {
    if (paused) toneAudioSource->Pause();
    else toneAudioSource->UnPause();
  }
  if (!musicAudioSource) return;
  if (paused) musicAudioSource->Pause();
  else if (musicStatus) musicAudioSource->UnPause();
}

void AudioManager::OnDestroy() {
  // Awake overwrites instance unconditionally, so a manager destroyed after a newer one has taken
  // over must leave the pointer alone.
  if (instance.get() == this) instance.Reset();
}

}  // namespace QvGame

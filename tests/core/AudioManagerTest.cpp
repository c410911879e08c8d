/*
 * Checks the audio manager against a silent backend that records what is played and in which
 * frame, and against a haptics object that keeps a history. Tone requests are collected and played
 * together on frames divisible by six, so the tests line up with that rhythm before they ask for a
 * tone. Music starts at once and is remembered by name, even while its switch is off. The switches
 * are stored in the preferences, and pausing the application holds music and tones alike.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/AudioManager.h"
#include "platform/audio/AudioOutput.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Resources.h"
#include "support/ScratchAssets.h"
#include "platform/sdk/Haptics.h"
#include "support/EngineFixture.h"

using namespace QvGame;

namespace {

// A short silent mono WAV, so a test can have as many distinct clips as it needs.
void WriteWav(const std::filesystem::path& file) {
  // 800 samples at 8000 Hz last 0.1 s, and at two bytes each they take 1600 bytes.
  const uint32_t rate = 8000, samples = 800, dataBytes = samples * 2;
  std::ofstream out(file, std::ios::binary);
  // Writes the bytes in the machine's own order, which matches the little-endian WAV format on
  // little-endian machines.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  // The RIFF size leaves out its own eight leading bytes: 36 bytes of remaining header plus 1600
  // of data, in a file of 1644.
  u32(36 + dataBytes);
  out << "WAVEfmt ";
  // In order: chunk size 16, format 1 for PCM, one channel, sample rate, bytes per second, two
  // bytes per frame, 16 bits per sample.
  u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  out << "data";
  u32(dataBytes);
  // The string carries its length, so the zero bytes are written out and do not end the output
  // early.
  out << std::string(dataBytes, '\0');
}

class AudioManagerTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    silent = &platform::AudioOutput::UseSilent();
    auto haptics = std::make_unique<platform::DesktopHaptics>();
    // The raw pointer is taken before the move, which empties the local unique_ptr. The local
    // hides the member of the same name, hence this->.
    this->haptics = haptics.get();
    platform::Haptics::Use(std::move(haptics));
  }
  // An audio manager whose clips are the game's own.
  AudioManager& Start() {
    AudioManager* manager = platform::GameObject::Create("QvFramework")->AddComponent<AudioManager>();
    AudioManager::ClipList tones, music;
    for (const char* name : {"button_click", "addCoin", "FlyCoins", "ball0", "ball1", "lunpan", "wheelMZ", "wheel_ding",
                             "star", "draw_card", "take_card", "egg_break", "Pass"})
      tones.push_back(platform::AudioClip::Load(std::string("Audio/") + name));
    for (const char* name : {"bgm", "kuangbao"}) music.push_back(platform::AudioClip::Load(std::string("Audio/") + name));
    manager->RefreshSoundCache(&tones, &music);
    // Forgets whatever was played while starting up, so the counts in a test cover its own
    // requests.
    silent->Clear();
    return *manager;
  }
  // Steps to the frame before the next flush, so requests land in a fresh window.
  void ToWindowStart() {
    while ((platform::Time::frameCount + 1) % AudioManager::kFlushEveryFrames != 1) Step();
  }
  // Joins clip and frame, as in "ball0@18", so one comparison checks what was played and when.
  std::vector<std::string> Played() const {
    std::vector<std::string> names;
    for (auto& p : silent->played()) names.push_back(p.clip + "@" + std::to_string(p.frame));
    return names;
  }
  platform::SilentAudioBackend* silent = nullptr;
  platform::DesktopHaptics* haptics = nullptr;
  testing_support::ScratchAssets assets;
};

TEST_F(AudioManagerTest, FreshInstallWritesTheDefaultSwitches) {
  AudioManager& audio = Start();
  // The fallback of -1 tells a switch that was never written from one stored as 0.
  EXPECT_EQ(platform::Prefs::GetInt("sound", -1), 1);
  EXPECT_EQ(platform::Prefs::GetInt("music", -1), 1);
  EXPECT_EQ(platform::Prefs::GetInt("vibrate", -1), 1);
  EXPECT_EQ(platform::Prefs::GetInt("left_hand_status", -1), 0);
  audio.SetLeftHandStatus(true);
  audio.SetVibrateStatus(false);
  EXPECT_EQ(platform::Prefs::GetInt("left_hand_status"), 1);
  EXPECT_EQ(platform::Prefs::GetInt("vibrate"), 0);
  EXPECT_EQ(AudioManager::Instance(), &audio);
}

TEST_F(AudioManagerTest, RequestsOfAWindowPlayOnceAtTheNextSixthFrame) {
  AudioManager& audio = Start();
  ToWindowStart();
  // Ten requests spread over the five frames before a flush: if the window starts after frame 12,
  // they fall on frames 13 to 17 and play once on 18.
  for (int frame = 0; frame < 5; ++frame) {
    Step();
    audio.PlayTone("ball0");
    audio.PlayTone("ball0");
  }
  EXPECT_TRUE(silent->played().empty());
  int64_t flushFrame = platform::Time::frameCount + 1;
  ASSERT_EQ(flushFrame % 6, 0);
  Step();
  EXPECT_EQ(Played(), std::vector<std::string>{"ball0@" + std::to_string(flushFrame)});
  // The flush also cleared the tone's mark; otherwise this request would be dropped as a repeat.
  audio.PlayTone("ball0");  // a new window
  Step(6);
  EXPECT_EQ(silent->PlaysOf("ball0").size(), 2u);
}

TEST_F(AudioManagerTest, DistinctTonesOfOneWindowPlayTogetherInRequestOrder) {
  AudioManager& audio = Start();
  ToWindowStart();
  audio.PlayTone("FlyCoins");
  audio.PlayTone("addCoin");
  // The repeat neither plays twice nor moves the tone behind addCoin: the first request fixes its
  // place.
  audio.PlayTone("FlyCoins");
  Step(6);
  auto played = silent->played();
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0].clip, "FlyCoins");
  EXPECT_EQ(played[1].clip, "addCoin");
  EXPECT_EQ(played[0].frame, played[1].frame);
  EXPECT_EQ(silent->AliveVoices(), 2);  // one-shots overlap
}

TEST_F(AudioManagerTest, SoundSwitchIsTestedOnlyWhenAToneIsAskedFor) {
  AudioManager& audio = Start();
  ToWindowStart();
  audio.PlayTone("star");
  // The star is already queued, and the flush does not look at the switch again, so it still
  // plays. The click asked for afterwards never enters the queue.
  audio.SetSoundStatus(false);
  EXPECT_EQ(platform::Prefs::GetInt("sound"), 0);
  audio.PlayTone("button_click");
  EXPECT_EQ(audio.QueuedToneCount(), 1);
  Step(6);
  EXPECT_EQ(Played().size(), 1u);
  EXPECT_EQ(silent->played()[0].clip, "star");
}

TEST_F(AudioManagerTest, UnknownAndDuplicateNamesAreLogged) {
  AudioManager& audio = Start();
  testing_support::LogCapture log;
  audio.PlayTone("nope");
  EXPECT_TRUE(log.Contains("音效不存在: nope"));
  // The configuration already lists every generated clip, so adding one again is a duplicate.
  AudioManager::ClipList again{platform::AudioClip::Load("Audio/ball0")};
  AudioManager::ClipList music{platform::AudioClip::Load("Audio/bgm")};
  // A second refresh adds to the cache instead of replacing it, which is why both names are
  // reported.
  audio.RefreshSoundCache(&again, &music);
  EXPECT_TRUE(log.Contains("重复添加音效文件:ball0"));
  EXPECT_TRUE(log.Contains("重复添加音乐文件:bgm"));
  // A duplicate does not replace the clip: the tone still plays.
  log.Clear();
  audio.PlayTone("ball0");
  EXPECT_FALSE(log.Contains("音效不存在"));
}

TEST_F(AudioManagerTest, MoreThanTwentyDistinctTonesInAWindowNeverOverflow) {
  std::filesystem::create_directories(assets / "Audio");
  AudioManager::ClipList many;
  for (int i = 0; i < 30; ++i) {
    WriteWav(assets / "Audio" / ("tone" + std::to_string(i) + ".wav"));
    many.push_back(platform::AudioClip::Load("Audio/tone" + std::to_string(i)));
    ASSERT_TRUE(many.back());
  }
  // A manager of its own, fed with the thirty written clips instead of the game's list. The null
  // passed next stands for having no music to add.
  AudioManager& audio = *platform::GameObject::Create("host")->AddComponent<AudioManager>();
  audio.RefreshSoundCache(&many, nullptr);
  ToWindowStart();
  for (int i = 0; i < 30; ++i) audio.PlayTone("tone" + std::to_string(i));
  // The queue stops at its limit of 20 and ignores the rest without an error, so tone0 to tone19
  // are kept.
  EXPECT_EQ(audio.QueuedToneCount(), AudioManager::MAX_TONE_SAME_TIME);
  Step(6);
  ASSERT_EQ(silent->played().size(), 20u);
  EXPECT_EQ(silent->played().back().clip, "tone19");
  // The dropped ones were never flagged: the next window takes them.
  audio.PlayTone("tone25");
  Step(6);
  EXPECT_EQ(silent->PlaysOf("tone25").size(), 1u);
}

TEST_F(AudioManagerTest, MusicFollowsItsSwitch) {
  AudioManager& audio = Start();
  audio.PlayMusic("bgm", true);
  ASSERT_EQ(silent->PlaysOf("bgm").size(), 1u);
  EXPECT_TRUE(silent->PlaysOf("bgm")[0].loop);
  EXPECT_FLOAT_EQ(silent->PlaysOf("bgm")[0].volume, 0.5f);

  audio.SetMusicStatus(false);
  EXPECT_EQ(silent->AliveVoices(), 0);
  // With the switch off nothing sounds, but the name is still taken over as the current one, and
  // that is what plays when the switch comes back on.
  audio.PlayMusic("kuangbao", true);
  EXPECT_TRUE(silent->PlaysOf("kuangbao").empty());
  EXPECT_EQ(audio.CurrentMusicName(), "kuangbao");
  EXPECT_EQ(audio.LastMusicName(), "bgm");
  audio.SetMusicStatus(true);
  EXPECT_EQ(silent->PlaysOf("kuangbao").size(), 1u);

  // Off and on again restarts the track from its beginning.
  audio.SetMusicStatus(false);
  audio.SetMusicStatus(true);
  EXPECT_EQ(silent->PlaysOf("kuangbao").size(), 2u);
  audio.PlayMusic("", true);
  audio.PlayMusic("unknown", true);
  // One play of bgm and two of kuangbao; the empty and the unknown name added none.
  EXPECT_EQ(silent->played().size(), 3u);
}

TEST_F(AudioManagerTest, PauseKeepsTheTrackAndResumeFollowsTheSwitch) {
  AudioManager& audio = Start();
  audio.PlayMusic("bgm", true);
  audio.OnApplicationPause(true);
  audio.RestoreMusic();  // paused is not playing: started again from the beginning
  EXPECT_EQ(silent->PlaysOf("bgm").size(), 2u);
  // This pause keeps the track's place: the resume below brings the voice back without a new play,
  // so the count stays at two.
  audio.PauseMusic();
  audio.OnApplicationPause(false);
  EXPECT_EQ(silent->AliveVoices(), 1);
  EXPECT_EQ(silent->PlaysOf("bgm").size(), 2u);
}

TEST_F(AudioManagerTest, APausedGameHoldsItsTonesWithItsMusic) {
  AudioManager& audio = Start();
  audio.PlayMusic("bgm", true);
  audio.PlayTone("lunpan");  // about 2.4 s
  StepSeconds(0.2);          // flushed
  ASSERT_EQ(silent->AliveVoices(), 2);
  audio.OnApplicationPause(true);
  EXPECT_FALSE(audio.MusicPlaying());
  // Longer than the whole tone, so it would have ended by now if it had not been held.
  StepSeconds(5);
  EXPECT_EQ(silent->AliveVoices(), 2) << "the tone waits where it stood";
  audio.OnApplicationPause(false);
  EXPECT_TRUE(audio.MusicPlaying());
  // About 2.2 s of the tone were left, so 3 s see it out while the looping music goes on.
  StepSeconds(3);
  EXPECT_EQ(silent->AliveVoices(), 1) << "the tone played out, the music plays on";
}

TEST_F(AudioManagerTest, VibrationLevelsAndSwitch) {
  AudioManager& audio = Start();
  audio.Vibrate(VibrateLevel::Light);
  audio.Vibrate(VibrateLevel::Medium);
  audio.Vibrate(VibrateLevel::Heavy);
  audio.SetVibrateStatus(false);
  // Asked for with the switch off, so it leaves no entry: four calls, three records.
  audio.Vibrate(VibrateLevel::Heavy);
  std::vector<platform::HapticFeedback> kinds;
  for (auto& r : haptics->history()) kinds.push_back(r.feedback);
  EXPECT_EQ(kinds, (std::vector<platform::HapticFeedback>{platform::HapticFeedback::Selection,
                                                           platform::HapticFeedback::MediumImpact,
                                                           platform::HapticFeedback::Vibration}));
}

}  // namespace

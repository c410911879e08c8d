/*
 * Plays sounds through an AudioSource while a silent backend records what was started and which
 * voices are alive. The fixture prepares the backend and a source on a fresh object. The playback
 * tests act on the source, move time on by stepping frames, and then compare the source's own
 * playing state with the backend's record. Clip lengths set how far to step, so the tests depend
 * on the sound files as well as on the code.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;
using testing_support::EngineFixture;

class AudioSourceTest : public EngineFixture {
 protected:
  // The silent output is chosen before the source exists, so what the tests play lands in its
  // record.
  void SetUp() override {
    EngineFixture::SetUp();
    silent = &AudioOutput::UseSilent();
    Step();
    source = GameObject::Create("speaker")->AddComponent<AudioSource>();
  }
  SilentAudioBackend* silent = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, ClipsLoadFromGeneratedWavResources) {
  for (const char* name : {"button_click", "addCoin", "FlyCoins", "ball0", "ball1", "lunpan", "wheelMZ", "wheel_ding",
                           "star", "draw_card", "take_card", "egg_break", "Pass"}) {
    auto clip = AudioClip::Load(std::string("Audio/") + name);
    ASSERT_TRUE(clip) << name;
    EXPECT_EQ(clip->name(), name);
    EXPECT_GT(clip->length(), 0.05f) << name;
    EXPECT_LT(clip->length(), 4.0f) << name << " is a short effect";
  }
  // The music is held to 20 to 40 seconds, and the overlap test relies on it: its music must
  // outlast a coin sound, which is under 4 seconds.
  for (const char* name : {"bgm", "kuangbao"}) {
    auto clip = AudioClip::Load(std::string("Audio/") + name);
    ASSERT_TRUE(clip) << name;
    EXPECT_GE(clip->length(), 20.0f) << name;
    EXPECT_LE(clip->length(), 40.0f) << name;
  }
  EXPECT_EQ(AudioClip::Load("Audio/addCoin"), AudioClip::Load("Audio/addCoin")) << "loaded once";
}

TEST_F(AudioSourceTest, AMissingClipIsLoggedAndPlaysNothing) {
  testing_support::LogCapture log;
  EXPECT_EQ(AudioClip::Load("Audio/no_such_sound"), nullptr);
  EXPECT_TRUE(log.Contains("Audio/no_such_sound"));
  source->clip = nullptr;
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(silent->played().empty());
}

TEST_F(AudioSourceTest, PlaysAreRecordedWithFrameAndTimeAndEndWithTheClip) {
  source->clip = AudioClip::Load("Audio/addCoin");
  // Half a second is stepped first so that frame and time have left their starting values and a
  // record that was never filled in would not match.
  StepSeconds(0.5);
  source->Play();
  ASSERT_EQ(silent->played().size(), 1u);
  const auto& record = silent->played()[0];
  EXPECT_EQ(record.clip, "addCoin");
  EXPECT_EQ(record.frame, Time::frameCount);
  EXPECT_DOUBLE_EQ(record.time, Time::time);
  EXPECT_TRUE(source->isPlaying());
  StepSeconds(source->clip->length() + 0.05);
  EXPECT_FALSE(source->isPlaying()) << "a clip that is not looping ends";
}

TEST_F(AudioSourceTest, LoopingMusicPlaysOnAndFollowsRealTimeNotTheTimeScale) {
  source->clip = AudioClip::Load("Audio/button_click");
  source->loop = true;
  source->Play();
  // At a scale of 0 game time stands still, so the three seconds stepped next can pass only as
  // real time.
  Time::timeScale = 0;
  StepSeconds(3);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(silent->played()[0].loop);
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheMainVoice) {
  source->clip = AudioClip::Load("Audio/bgm");
  source->Play();
  auto coin = AudioClip::Load("Audio/addCoin");
  auto fly = AudioClip::Load("Audio/FlyCoins");
  source->PlayOneShot(coin);
  source->PlayOneShot(fly, 0.5f);
  source->PlayOneShot(coin);
  // One main voice and three one-shots, the second coin sounding beside the first instead of
  // restarting it.
  EXPECT_EQ(silent->AliveVoices(), 4);
  EXPECT_EQ(silent->PlaysOf("addCoin").size(), 2u);
  EXPECT_FLOAT_EQ(silent->PlaysOf("FlyCoins")[0].volume, 0.5f);
  EXPECT_TRUE(source->isPlaying()) << "one-shots do not replace the main clip";
  StepSeconds(coin->length() + 0.05);
  EXPECT_EQ(silent->AliveVoices(), 2) << "the coins ended, the music and the longer fly sound play on";
}

TEST_F(AudioSourceTest, PauseKeepsThePlaceAndUnPauseGoesOn) {
  source->clip = AudioClip::Load("Audio/lunpan");  // about 2.4 s
  source->Play();
  StepSeconds(1);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  // The clip has run 1 s and has about 1.4 s left. Counting the pause would put it at 11 s, past
  // its end, and UnPause would have nothing to go on with. The full length stepped afterwards more
  // than covers the rest.
  StepSeconds(10);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying()) << "paused time does not count";
  StepSeconds(source->clip->length());
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTheOneShotsToo) {
  auto coin = AudioClip::Load("Audio/lunpan");
  source->PlayOneShot(coin);
  source->Pause();
  StepSeconds(coin->length() + 1);
  EXPECT_EQ(silent->AliveVoices(), 1) << "a paused one-shot does not run out";
  source->UnPause();
  StepSeconds(coin->length() + 0.1);
  EXPECT_EQ(silent->AliveVoices(), 0);
}

TEST_F(AudioSourceTest, VolumeAndMuteApplyToWhatIsPlaying) {
  source->clip = AudioClip::Load("Audio/bgm");
  source->set_volume(0.5f);
  source->Play();
  // The record names the voice, and VolumeOf gives that voice's present volume, so later changes
  // on the source show up.
  uint64_t voice = silent->played()[0].voice;
  EXPECT_FLOAT_EQ(silent->VolumeOf(voice), 0.5f);
  source->set_mute(true);
  EXPECT_FLOAT_EQ(silent->VolumeOf(voice), 0.0f);
  source->set_mute(false);
  source->set_volume(2.0f);
  EXPECT_FLOAT_EQ(silent->VolumeOf(voice), 1.0f) << "volume is clamped to 1";
}

TEST_F(AudioSourceTest, PlayOnAwakeFromATemplateAndStopWhenDisabled) {
  // Nothing here calls Play: building the object starts the music, and the node gives no setting
  // for that, so it is the default.
  nlohmann::json node = {
      {"name", "music"},
      {"components", {{{"type", "AudioSource"}, {"clip", "Audio/bgm"}, {"loop", true}, {"volume", 0.5}}}}};
  std::vector<std::string> errors;
  GameObject* music = Prefab::Build(node, "test", {}, errors);
  ASSERT_TRUE(music) << (errors.empty() ? "" : errors[0]);
  auto* player = music->GetComponent<AudioSource>();
  ASSERT_TRUE(player);
  EXPECT_TRUE(player->isPlaying());
  ASSERT_EQ(silent->PlaysOf("bgm").size(), 1u);
  EXPECT_FLOAT_EQ(silent->PlaysOf("bgm")[0].volume, 0.5f);
  // A one-shot is added so that the count of 0 below shows deactivation ending both kinds of
  // voice.
  player->PlayOneShot(AudioClip::Load("Audio/star"));
  music->SetActive(false);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(silent->AliveVoices(), 0);
}

}  // namespace

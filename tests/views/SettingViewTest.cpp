/*
 * Opens the settings and tips through the game window's own buttons and checks that what the
 * player sees agrees with what is stored. A tap on a switch must change the button shown, the
 * preference and, for sound and music, the AudioManager together. Settle follows the opening and
 * closing of views, because the stack of open views and the objects on the canvas are compared
 * after the fades.
 */
#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "data/Utility.h"
#include "platform/engine/Prefs.h"
#include "services/RateManager.h"
#include "views/RateView.h"
#include "views/SettingView.h"
#include "views/TipsView.h"
#include "ViewFixture.h"

namespace views_test {
namespace {

using QvGame::AudioManager;

class SettingViewTest : public ViewFixture {
 protected:
  // An ASSERT needs a function that returns void, so a missing view is reported by EXPECT here.
  SettingView& OpenSettings() {
    Click(window().settingBtn.get());
    Settle();
    SettingView* view = Find<SettingView>("SettingView");
    EXPECT_NE(view, nullptr);
    return *view;
  }
  // Reads the button's own active flag, not that of its parents; an unset reference counts as
  // hidden.
  static bool Shown(const platform::Ref<platform::Button>& button) { return button && button->gameObject().activeSelf(); }
};

TEST_F(SettingViewTest, SwitchesShowTheirStateAndKeepItInThePreferences) {
  SettingView& view = OpenSettings();
  EXPECT_EQ(OpenViews(), nlohmann::json{"SettingView"});
  struct Case {
    const char* name;
    // Pointers to members let one loop drive every switch. The "on" button is the one shown while
    // the switch is on, and tapping it turns the switch off.
    platform::Ref<platform::Button> SettingView::*on;
    platform::Ref<platform::Button> SettingView::*off;
    std::vector<const char*> keys;  // the preferences one tap writes
  };
  const Case cases[] = {
      {"sound", &SettingView::soundBtnON, &SettingView::soundBtnOFF, {AudioManager::kSoundKey}},
      {"music", &SettingView::musicBtnON, &SettingView::musicBtnOFF, {AudioManager::kMusicKey}},
      {"vibration", &SettingView::shakeBtnON, &SettingView::shakeBtnOFF, {AudioManager::kVibrateKey}},
      {"left hand", &SettingView::leftHandBtnON, &SettingView::leftHandBtnOFF, {AudioManager::kLeftHandKey}},
      {"reduce motion", &SettingView::motionBtnON, &SettingView::motionBtnOFF, {AudioManager::kReduceMotionKey}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The default of -1 tells a key that was never written from a stored 0.
    const bool was = platform::Prefs::GetInt(c.keys.front(), -1) == 1;
    EXPECT_NE(platform::Prefs::GetInt(c.keys.front(), -1), -1) << "a fresh install writes every switch";
    EXPECT_EQ(Shown(view.*c.on), was);
    EXPECT_EQ(Shown(view.*c.off), !was);
    // Goes to the opposite state and back, so each switch ends as it began. A switch that was on
    // runs through false, then true, and each time the button tapped is the one on show.
    for (bool to : {!was, was}) {
      Click((view.*(to ? c.off : c.on)).get());
      for (const char* key : c.keys) EXPECT_EQ(platform::Prefs::GetInt(key, -1), to ? 1 : 0) << key;
      EXPECT_EQ(Shown(view.*c.on), to);
      EXPECT_EQ(Shown(view.*c.off), !to);
    }
  }
}

TEST_F(SettingViewTest, TheSoundAndMusicSwitchesAreIndependent) {
  SettingView& view = OpenSettings();
  struct Case {
    const char* name;
    platform::Ref<platform::Button> SettingView::*tap;
    bool sound, music;  // the switches after the tap
  };
  // From both on: each row turns only its own switch off, and back on.
  const Case cases[] = {
      {"sound off", &SettingView::soundBtnON, false, true},
      {"music off", &SettingView::musicBtnON, false, false},
      {"sound on", &SettingView::soundBtnOFF, true, false},
      {"music on", &SettingView::musicBtnOFF, true, true},
  };
  // The rows build on each other in one open view: sound is still off when music is turned off, so
  // the second row expects both to be false.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Click((view.*c.tap).get());
    EXPECT_EQ(AudioManager::Instance()->SoundStatus(), c.sound);
    EXPECT_EQ(AudioManager::Instance()->MusicStatus(), c.music);
    EXPECT_EQ(Shown(view.soundBtnON), c.sound);
    EXPECT_EQ(Shown(view.musicBtnON), c.music);
    EXPECT_EQ(platform::Prefs::GetInt(AudioManager::kMusicKey, -1), c.music ? 1 : 0);
  }
}

TEST_F(SettingViewTest, TurningSoundOffIsSilentAndTurningItOnClicks) {
  SettingView& view = OpenSettings();
  // Forgets the tones played while the settings opened, so only those of the two taps are counted.
  speaker->Clear();
  Click(view.soundBtnON.get());
  Settle();
  EXPECT_TRUE(speaker->PlaysOf(QvGame::Utility::kButtonClickTone).empty());
  Click(view.soundBtnOFF.get());
  Settle();
  EXPECT_EQ(speaker->PlaysOf(QvGame::Utility::kButtonClickTone).size(), 1u);
}

TEST_F(SettingViewTest, ANewPlayerGetsATenDigitIdOnceAndKeepsIt) {
  // "0" is the stored value of a player without an id; opening the settings replaces it.
  ASSERT_EQ(profile().UserId(), "0");
  SettingView& first = OpenSettings();
  const std::string id = profile().UserId();
  EXPECT_EQ(id.size(), 10u);
  EXPECT_TRUE(std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; })) << id;
  EXPECT_EQ(first.uuidText->text, id);
  // rfind with position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(first.versionText->text.rfind(SettingView::kVersionPrefix, 0), 0u);
  Click(first.closeBtn.get());
  Settle();
  EXPECT_EQ(OpenViews(), nlohmann::json::array());
  EXPECT_EQ(OpenSettings().uuidText->text, id);
  EXPECT_EQ(profile().UserId(), id);
}

TEST_F(SettingViewTest, TheRateRowShowsOnlyWhileARatingIsWelcome) {
  for (bool allow : {true, false}) {
    RateManager::Instance().SetAllowRate(allow);
    SettingView& view = OpenSettings();
    // The whole row is switched, not the button, hence the look at the button's parent.
    EXPECT_EQ(view.rateBtn->transform().parent()->gameObject().activeSelf(), allow);
    Click(view.closeBtn.get());
    Settle();
  }
}

TEST_F(SettingViewTest, TheRateRowOpensTheRatingOverTheSettingsAndARatingTakesTheRowAway) {
  SetCashOut(true);  // a low rating is thanked in the game instead of opening the store
  RateManager::Instance().SetAllowRate(true);
  SettingView& view = OpenSettings();
  Click(view.rateBtn.get());
  Settle();
  RateView* rate = Find<RateView>("RateView");
  ASSERT_NE(rate, nullptr);
  // The extra parentheses keep the comma between the names from splitting the macro's arguments.
  EXPECT_EQ(OpenViews(), (nlohmann::json{"SettingView", "RateView"}));
  EXPECT_FALSE(view.gameObject().activeSelf());
  rate->ChooseStars(2);
  rate->Submit();
  Settle();
  EXPECT_EQ(OpenViews(), nlohmann::json{"SettingView"});
  EXPECT_TRUE(view.gameObject().activeSelf());
  // The row is gone as soon as the settings come back, without opening them anew.
  EXPECT_FALSE(view.rateBtn->transform().parent()->gameObject().activeSelf());
}

TEST_F(SettingViewTest, TheTipButtonOpensTheTipsAndTheirButtonClosesThem) {
  Click(window().tipBtn.get());
  Settle();
  ASSERT_NE(Find<TipsView>("TipsView"), nullptr);
  EXPECT_EQ(OpenViews(), nlohmann::json{"TipsView"});
  EXPECT_EQ(platform::Time::timeScale, 1.0f) << "the tips do not stop the board";
  Click(Find<TipsView>("TipsView")->closeBtn.get());
  Settle();
  EXPECT_EQ(Find<TipsView>("TipsView"), nullptr);
  EXPECT_EQ(OpenViews(), nlohmann::json::array());
}

}  // namespace
}  // namespace views_test

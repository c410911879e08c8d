/*
 * Looks up its children by path, wires the switches and links, and fills in the version and user
 * id. The audio manager holds the switch states: a click changes the state there, and ShowSwitches
 * then reads all five back, so the view keeps no copy. The rating row is checked at opening and
 * again on each resume, because the rating view can be opened from here.
 */
#include "views/SettingView.h"

#include "core/AudioManager.h"
#include "core/ContextManager.h"
#include "core/contexts/RateViewContext.h"
#include "data/GameData.h"
#include "data/Utility.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/IfAlive.h"
#include "platform/engine/Random.h"
#include "services/RateManager.h"

PEGDROP_REGISTER_COMPONENT(SettingView);

using QvGame::AudioManager;
using QvGame::Utility;

namespace {

// Exactly one button of a complete pair is visible, and it shows the current state.
void ShowPair(const platform::Ref<platform::Button>& on, const platform::Ref<platform::Button>& off, bool status) {
  if (on) on->gameObject().SetActive(status);
  if (off) off->gameObject().SetActive(!status);
}

platform::Text* TextAt(const platform::Transform& root, std::string_view path) {
  // A missing path or an object without a Text gives null, and the callers then skip that label.
  platform::Transform* found = root.Find(path);
  return found ? found->gameObject().GetComponent<platform::Text>() : nullptr;
}

}  // namespace

void SettingView::FindChildren() {
  closeBtn = FindButton("bg/closeBtn");
  soundBtnON = FindButton("bg/sound/btnOn");
  soundBtnOFF = FindButton("bg/sound/btnOff");
  musicBtnON = FindButton("bg/music/btnOn");
  musicBtnOFF = FindButton("bg/music/btnOff");
  shakeBtnON = FindButton("bg/shake/btnOn");
  shakeBtnOFF = FindButton("bg/shake/btnOff");
  leftHandBtnON = FindButton("bg/leftHand/btnOn");
  leftHandBtnOFF = FindButton("bg/leftHand/btnOff");
  motionBtnON = FindButton("bg/motion/btnOn");
  motionBtnOFF = FindButton("bg/motion/btnOff");
  privacyBtn = FindButton("bg/privacy");
  usageBtn = FindButton("bg/usage");
  rateBtn = FindButton("bg/rate/btn");
  uuidText = TextAt(transform(), "bg/user/uuid/Text");
  versionText = TextAt(transform(), "bg/version");
}

void SettingView::InitOnce(const std::shared_ptr<QvGame::BaseContext>&) {
  // Must come first: the calls below use the references it fills.
  FindChildren();
  ShowSwitches();
  Utility::CommonSetButtonClick(closeBtn.get(), [] { QvGame::ContextManager::Instance().Pop(); }, true);
  // Music has a row of its own, so the sound switch leaves it alone.
  WireSwitch(soundBtnON.get(), soundBtnOFF.get(), [](bool on) { AudioManager::Instance()->SetSoundStatus(on); });
  WireSwitch(musicBtnON.get(), musicBtnOFF.get(), [](bool on) { AudioManager::Instance()->SetMusicStatus(on); });
  WireSwitch(shakeBtnON.get(), shakeBtnOFF.get(), [](bool on) { AudioManager::Instance()->SetVibrateStatus(on); });
  WireSwitch(leftHandBtnON.get(), leftHandBtnOFF.get(), [](bool on) { AudioManager::Instance()->SetLeftHandStatus(on); });
  WireSwitch(motionBtnON.get(), motionBtnOFF.get(), [](bool on) { AudioManager::Instance()->SetReduceMotionStatus(on); });
  Utility::CommonSetButtonClick(rateBtn.get(), [] {
    QvGame::ContextManager::Instance().Push<QvGame::RateViewContext>();
  }, true);
  Utility::CommonSetButtonClick(privacyBtn.get(), [] { Utility::PrivacyPolicy(); }, true);
  Utility::CommonSetButtonClick(usageBtn.get(), [] { Utility::TermOfUse(); }, true);
  if (versionText) versionText->text = kVersionPrefix + platform::Application::version;
  ShowUserId();
  ShowRateRow();
}

void SettingView::WireSwitch(platform::Button* on, platform::Button* off, std::function<void(bool)> set) {
  // Wrapped in IfAlive instead of capturing a bare this, so the refresh in the click handler is
  // tied to the view's life.
  auto showSwitches = platform::IfAlive(this, [](SettingView& self) { self.ShowSwitches(); });
  auto wire = [showSwitches, set](platform::Button* button, bool to) {
    if (!button) return;
    // Leaves one handler per button; a second one would apply the setting and play the tone twice.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([showSwitches, set, to] {
      AudioManager* audio = AudioManager::Instance();
      // This also covers set: the lambdas passed in from InitOnce use the audio manager without a
      // null check of their own.
      if (!audio) return;
      set(to);
      showSwitches();
      audio->PlayTone(Utility::kButtonClickTone);
    });
  };
  wire(on, false);
  wire(off, true);
}

void SettingView::ShowSwitches() {
  AudioManager* audio = AudioManager::Instance();
  if (!audio) return;
  ShowPair(soundBtnON, soundBtnOFF, audio->SoundStatus());
  ShowPair(musicBtnON, musicBtnOFF, audio->MusicStatus());
  ShowPair(shakeBtnON, shakeBtnOFF, audio->VibrateStatus());
  ShowPair(leftHandBtnON, leftHandBtnOFF, audio->LeftHandStatus());
  ShowPair(motionBtnON, motionBtnOFF, audio->ReduceMotionStatus());
}

void SettingView::ShowUserId() {
  auto& profiles = GameData::Instance().profileList;
  // Without a player record there is nowhere to keep an id, so the label stays as the template has
  // it.
  if (profiles.empty()) return;
  Profile& profile = profiles[0];
  // "0" marks a player without an id. Both parts have five digits, so the result has ten: 12345
  // and 67890 give "1234567890". It is written to the profile, so later openings show the same id
  // instead of drawing again.
  if (profile.UserId() == "0")
    profile.SetUserId(std::to_string(platform::Random::Range(kIdPartMin, kIdPartMax)) +
                      std::to_string(platform::Random::Range(kIdPartMin, kIdPartMax)));
  if (uuidText) uuidText->text = profile.UserId();
}

void SettingView::ShowRateRow() {
  // The button sits at "bg/rate/btn", so its parent is the whole row; hiding only the button would
  // leave the rest of "bg/rate" on screen.
  if (!rateBtn || !rateBtn->transform().parent()) return;
  rateBtn->transform().parent()->gameObject().SetActive(RateManager::Instance().AllowRate());
}

void SettingView::OnPause(const std::shared_ptr<QvGame::BaseContext>&) { gameObject().SetActive(false); }

void SettingView::OnResume(const std::shared_ptr<QvGame::BaseContext>&) {
  gameObject().SetActive(true);
  // A rating given meanwhile takes the row away.
  ShowRateRow();
}

#pragma once
// The player's settings: sound (with the music), music alone, vibration, left-hand mode and
// reduced motion switches, the user id, the rating row while a rating is still welcome, the privacy policy and
// terms of use pages and the version.
#include <functional>

#include "core/AlphaChangeView.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class SettingView final : public QvGame::AlphaChangeView {
 public:
  static constexpr const char* kVersionPrefix = "VERSION:";
  // A new player's id is two numbers from this range written one after the other.
  static constexpr int kIdPartMin = 10000;
  static constexpr int kIdPartMax = 99999;

  platform::Ref<platform::Button> closeBtn;
  platform::Ref<platform::Button> soundBtnON, soundBtnOFF;
  platform::Ref<platform::Button> musicBtnON, musicBtnOFF;
  platform::Ref<platform::Button> shakeBtnON, shakeBtnOFF;
  platform::Ref<platform::Button> leftHandBtnON, leftHandBtnOFF;
  platform::Ref<platform::Button> motionBtnON, motionBtnOFF;
  platform::Ref<platform::Button> privacyBtn;
  platform::Ref<platform::Button> usageBtn;
  platform::Ref<platform::Button> rateBtn;
  platform::Ref<platform::Text> uuidText;
  platform::Ref<platform::Text> versionText;

  void InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void OnPause(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void OnResume(const std::shared_ptr<QvGame::BaseContext>& context) override;

 private:
  void FindChildren();
  // The on button of a switch turns it off and the off button on; the click sounds after the
  // change, so turning sound off is silent.
  void WireSwitch(platform::Button* on, platform::Button* off, std::function<void(bool)> set);
  // Shows the on or off button of every switch as the audio manager holds it.
  void ShowSwitches();
  void ShowRateRow();
  void ShowUserId();
};

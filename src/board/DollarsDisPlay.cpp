/*
 * Draws the first profile's dollar balance while the counter is enabled: OnEnable connects to
 * DOLLARCHANGED, OnDisable lets go, and each event redraws before the rating prompt is tried.
 */
#include "board/DollarsDisPlay.h"

#include <cmath>
#include <fmt/format.h>

#include "board/CoinDisPlay.h"
#include "core/QvEventManager.h"
#include "data/GameData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "services/RateManager.h"

using QvGame::QvEventManager;
using QvGame::QvEventType;

std::string DollarsDisPlay::FormatDollars(float dollar) {
  // The default rounding mode rounds halves to even.
  double cents = std::nearbyint(static_cast<double>(dollar) * 100.0);
  // Catches negative zero too: -0.001 rounds to -0 cents and would otherwise print as "-0".
  if (cents == 0.0) return "0";
  std::string text = fmt::format("{:.2f}", cents / 100.0);
  // The point stops the stripping, so whole numbers keep their zeros: 100 goes "100.00", "100.",
  // "100".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

void DollarsDisPlay::Awake() {
  if (btn) btn->onClick.AddListener([] { CoinDisPlay::PushCashOutView(); });
}

void DollarsDisPlay::OnEnable() {
  profile = &GameData::Instance().profileList.at(0);
  // Drawing here picks up changes that came while the counter was disabled.
  Show();
  dollarChange_ = QvEventManager::Instance().Connect(QvEventType::DOLLARCHANGED, {this, &DollarsDisPlay::OnDollarChange});
}

void DollarsDisPlay::OnDisable() {
  dollarChange_.Disconnect();
}

void DollarsDisPlay::OnDollarChange(const QvGame::EventArgs*) {
  Show();
  RateManager::Instance().TryPushRateView();
}

void DollarsDisPlay::Show() {
  if (dollarsText) dollarsText->text = FormatDollars(profile->Dollar());
}

void DollarsDisPlay::Fields(platform::FieldVisitor& v) {
  v.Field("dollarsText", dollarsText);
  v.Field("btn", btn);
}

PEGDROP_REGISTER_COMPONENT(DollarsDisPlay);

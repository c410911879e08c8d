/*
 * Shows the gift-card count of the first profile: Start connects to AMAZONCHANGE and draws once,
 * and each later event makes Show read the count from the profile again.
 */
#include "board/CardDisPlay.h"

#include <string>

#include "board/CoinDisPlay.h"
#include "core/QvEventManager.h"
#include "data/GameData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"

using QvGame::QvEventManager;
using QvGame::QvEventType;

void CardDisPlay::Start() {
  profile = &GameData::Instance().profileList.at(0);
  if (btn) btn->onClick.AddListener([] { CoinDisPlay::PushCashOutView(); });
  amazonChange_ = QvEventManager::Instance().Connect(QvEventType::AMAZONCHANGE, {this, &CardDisPlay::OnAmazonChange});
  Show();
}

void CardDisPlay::OnDisable() {
  amazonChange_.Disconnect();
}

// The event data is not read; the profile is the source of the number.
void CardDisPlay::OnAmazonChange(const QvGame::EventArgs*) { Show(); }

void CardDisPlay::Show() {
  if (count) count->text = std::to_string(profile->AmazonCard());
}

void CardDisPlay::Fields(platform::FieldVisitor& v) {
  v.Field("count", count);
  v.Field("btn", btn);
}

PEGDROP_REGISTER_COMPONENT(CardDisPlay);

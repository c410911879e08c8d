/*
 * Keeps the coin label in step with the first profile's balance. Awake shows the balance and
 * subscribes to COINCHANGED; each event first stops the previous roll, then starts Roll for a rise
 * or writes the balance at once. Text reaches the label through Show and FormatCoins, so a rolling
 * value looks like a settled one.
 */
#include "board/CoinDisPlay.h"

#include <memory>

#include "core/ContextManager.h"
#include "core/QvEventManager.h"
#include "core/ValueChangedArgs.h"
#include "core/contexts/PaypalViewContext.h"
#include "data/GameData.h"
#include "data/Utility.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "services/KochavaAttributeHandler.h"

using QvGame::QvEventManager;
using QvGame::QvEventType;

std::string CoinDisPlay::FormatCoins(int64_t coins) const {
  return QvGame::Utility::FormatMoneyString(coins, coinTextLength, false);
}

void CoinDisPlay::PushCashOutView() {
  if (KochavaAttributeHandler::HaveCashOut())
    QvGame::ContextManager::Instance().Push<QvGame::PaypalViewContext>();
}

void CoinDisPlay::Awake() {
  // at(0) throws on an empty list, so the profile must be loaded before this component wakes.
  profile = &GameData::Instance().profileList.at(0);
  Show(profile->Coin());
  coinChange_ = QvEventManager::Instance().Connect(QvEventType::COINCHANGED, {this, &CoinDisPlay::OnCoinChange});
  if (btn) btn->onClick.AddListener([] { PushCashOutView(); });
}

void CoinDisPlay::OnCoinChange(const QvGame::EventArgs* data) {
  if (!coinText) return;
  // A new change replaces a roll still on its way.
  StopCoroutine(rollStart_);
  // The earlier roll may be waiting for its frame or already running, so both are stopped;
  // otherwise two rolls would write the same label.
  roll_.Kill();
  auto* change = dynamic_cast<const QvGame::ValueChangedArgs<int>*>(data);
  // A change from 100 to 150 rolls; 150 to 100, or arguments of another type, goes straight to the
  // balance.
  if (change && change->startValue < change->endValue) {
    rollStart_ = StartCoroutine(Roll(change->startValue, change->endValue));
  } else {
    Show(profile->Coin());
  }
}

platform::Coroutine CoinDisPlay::Roll(int64_t from, int64_t to) {
  co_await platform::NextFrame();
  // Real time: a bonus game holds the board's time while it pays coins, and the counter rolls
  // with the payouts rather than jumping after the game closes.
  roll_ = platform::Tween::Value(from, to, kRollTime, [this, to](int64_t value) {
            Show(value);
            if (value >= to) Show(profile->Coin());
          })
              .SetTarget(*this)
              .SetUpdate(true);
}

void CoinDisPlay::Show(int64_t coins) {
  if (coinText) coinText->text = FormatCoins(coins);
}

void CoinDisPlay::Fields(platform::FieldVisitor& v) {
  v.Field("coinText", coinText);
  v.Field("coinTextLength", coinTextLength);
  v.Field("btn", btn);
}

PEGDROP_REGISTER_COMPONENT(CoinDisPlay);

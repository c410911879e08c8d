#pragma once
// The coin counter of the game window: the balance in the short money form, rolling up to a
// higher balance and jumping down to a lower one. Pressed in cash-out mode it opens the cash-out
// view, as the dollar and gift-card counters do.
#include <cstdint>
#include <functional>
#include <string>

#include "core/QvEventConnection.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class Profile;

class CoinDisPlay final : public platform::Behaviour {
 public:
  static constexpr float kRollTime = 1.0f;

  platform::Ref<platform::Text> coinText;
  Profile* profile = nullptr;
  int coinTextLength = 5;
  platform::Ref<platform::Button> btn;

  // The balance as the counter shows it, without decimals: 12345 -> "12,345", 1234567 -> "1,234K".
  std::string FormatCoins(int64_t coins) const;
  // What the three balance counters do when pressed: the cash-out view, in cash-out mode only.
  static void PushCashOutView();

  void Awake() override;
  void Fields(platform::FieldVisitor& v) override;

  void OnCoinChange(const QvGame::EventArgs* data);

 private:
  void Show(int64_t coins);
  platform::Coroutine Roll(int64_t from, int64_t to);

  platform::TweenHandle roll_;  // the running roll, replaced by the next change
  uint64_t rollStart_ = 0;      // the step sequence waiting to start it
  QvGame::QvEventConnection coinChange_;
};

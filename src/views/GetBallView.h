#pragma once
// The ball shop, opened by a press on the board with no balls left: a pack of 50 balls for
// dollars (a few exchanges per period), for coins, or for an advert, depending on the cash-out
// mode. The board stands still while it is open. A price the balance cannot pay leaves its button
// shown but dead while the view is open.
#include "core/AlphaChangeView.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/ButtonAds.h"
#include "platform/engine/TimeScaleHold.h"

namespace QvGame {
class ClaimTimerObject;
}

class GetBallView final : public QvGame::AlphaChangeView {
 public:
  static constexpr const char* kExchangeTimer = "ballExchange_timer";
  static constexpr const char* kExchangeTimeKey = "exchangeTime";
  static constexpr int kExchangesPerPeriod = 5;
  static constexpr int kPackBalls = 50;
  static constexpr int kCoinPrice = 1000;
  static constexpr float kDollarPrice = 2.0f;
  // Where the advert button goes when it is the only offer.
  static constexpr float kLoneAdsY = -416.0f;

  platform::Ref<platform::Button> exchangeBtn;
  platform::Ref<platform::Button> closeBtn;
  platform::Ref<platform::Button> coinBuyBallBtn;
  platform::Ref<ButtonAds> ads;
  platform::Ref<platform::Text> remainingText;
  bool isShowExchange = false;
  QvGame::ClaimTimerObject* ballExchangeTimer = nullptr;
  int exchangeTime = 0;

  void InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void OnExit(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void Fields(platform::FieldVisitor& v) override;

 private:
  platform::TimeScaleHold boardStop_;  // the board stands still while the view is open
  void Init();
  void InitCashOut();
  void InitCoins();
  // The dollar exchange; counted against the period's stock only in cash-out mode.
  void WireExchange(bool counted);
  // Pays with the button's own tap made dead first, so a second tap during the fade buys nothing.
  void Buy(platform::Button& button, const std::function<void()>& pay);
  static void GiveBalls();
  void SetRemainingShown(bool shown);
};

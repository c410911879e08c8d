/*
 * Sells a pack of balls in one of two layouts, chosen once when the view is first set up. In
 * cash-out mode the offers are an advert and a dollar exchange with a limited stock; otherwise
 * they are coins and an unlimited dollar exchange. Both priced buttons go through Buy, which takes
 * the payment, gives the balls and pops the view, while the advert gives the balls without it. The
 * stock lives in the preferences and is refilled when the claim timer is ready.
 */
#include "views/GetBallView.h"

#include <algorithm>

#include "board/GameWindow.h"
#include "core/AudioManager.h"
#include "core/ContextManager.h"
#include "data/ClaimTimerHelper.h"
#include "data/GameData.h"
#include "data/Utility.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/IfAlive.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/RectTransform.h"
#include "services/KochavaAttributeHandler.h"

PEGDROP_REGISTER_COMPONENT(GetBallView);

namespace {

// Throws when there is no profile, so one must be loaded before this view opens.
Profile& PlayerProfile() { return GameData::Instance().profileList.at(0); }

void Pop() { QvGame::ContextManager::Instance().Pop(); }

}  // namespace

void GetBallView::InitOnce(const std::shared_ptr<QvGame::BaseContext>&) {
  // Held from here until the fade-out has ended, so no ball moves behind the closing view.
  boardStop_.Hold();
  Init();
}

void GetBallView::Init() {
  if (KochavaAttributeHandler::HaveCashOut())
    InitCashOut();
  else
    InitCoins();
  if (closeBtn) QvGame::Utility::CommonSetButtonClick(closeBtn.get(), Pop, true);
}

void GetBallView::InitCashOut() {
  if (ads) {
    ads->gameObject().SetActive(true);
    // Captures nothing of the view, so the action does not depend on the view's lifetime.
    ads->Init([] {
      GiveBalls();
      Pop();
    });
  }
  if (coinBuyBallBtn) coinBuyBallBtn->gameObject().SetActive(false);
  SetRemainingShown(true);

  ballExchangeTimer = QvGame::ClaimTimerHelper::Instance().GetClaimTimer(kExchangeTimer);
  if (!ballExchangeTimer)
    platform::Log::Error("GetBallView: no claim timer \"{}\"; the dollar exchanges are not refilled", kExchangeTimer);
  else if (ballExchangeTimer->IsReady()) {
    int stock = platform::Prefs::GetInt(kExchangeTimeKey, 0);
    // Unused exchanges do not pile up: a stock of 3 becomes 8 and is cut to 5, and an empty one
    // also becomes 5.
    platform::Prefs::SetInt(kExchangeTimeKey, std::clamp(stock + kExchangesPerPeriod, 0, kExchangesPerPeriod));
    ballExchangeTimer->Claim(false);
  }
  // Read back from the preferences so that the same line serves a refill, a timer that is not
  // ready and a missing timer; with nothing stored the stock is 0.
  exchangeTime = platform::Prefs::GetInt(kExchangeTimeKey, 0);
  if (remainingText) remainingText->text = std::to_string(exchangeTime);
  isShowExchange = exchangeTime > 0;

  WireExchange(true);
  // With no stock left the exchange disappears and the advert moves to the place of a lone offer.
  if (!isShowExchange) {
    if (ads)
      if (auto* rect = ads->gameObject().rectTransform()) rect->anchoredPosition = {0.0f, kLoneAdsY};
    SetRemainingShown(false);
    if (exchangeBtn) exchangeBtn->gameObject().SetActive(false);
  }
}

void GetBallView::InitCoins() {
  SetRemainingShown(false);
  if (ads) ads->gameObject().SetActive(false);
  if (coinBuyBallBtn) {
    coinBuyBallBtn->gameObject().SetActive(true);
    // Exactly 1000 coins are enough; 999 leave the button dead.
    if (PlayerProfile().Coin() < kCoinPrice) coinBuyBallBtn->interactable = false;
    coinBuyBallBtn->onClick.AddListener(platform::IfAlive(this, [](GetBallView& self) {
      if (!self.coinBuyBallBtn) return;
      self.Buy(*self.coinBuyBallBtn, [] {
        Profile& profile = PlayerProfile();
        profile.SetCoin(profile.Coin() - kCoinPrice);
      });
    }));
  }
  WireExchange(false);
}

void GetBallView::WireExchange(bool counted) {
  if (!exchangeBtn) return;
  // A balance of exactly 2 dollars still pays.
  if (PlayerProfile().Dollar() < kDollarPrice) exchangeBtn->interactable = false;
  exchangeBtn->onClick.AddListener(platform::IfAlive(this, [counted](GetBallView& self) {
    if (!self.exchangeBtn) return;
    // Buy runs the payment at once, while the view is still there.
    self.Buy(*self.exchangeBtn, [&self, counted] {
      if (counted) {
        // Cannot fall below zero: the button is hidden at a stock of 0, and Buy lets it pay once
        // per opening.
        --self.exchangeTime;
        platform::Prefs::SetInt(kExchangeTimeKey, self.exchangeTime);
      }
      Profile& profile = PlayerProfile();
      profile.SetDollar(profile.Dollar() - kDollarPrice);
    });
  }));
}

// The order matters: the checks come before anything is taken, the payment before the balls, and
// the pop last, since the payment may use the view.
void GetBallView::Buy(platform::Button& button, const std::function<void()>& pay) {
  if (!button.interactable) return;
  // Without the game window the balls could not be given: take nothing.
  if (!GameWindow::Instance()) {
    platform::Log::Error("GetBallView: no game window to give the balls to; nothing was bought");
    return;
  }
  button.interactable = false;
  pay();
  if (auto* audio = QvGame::AudioManager::Instance()) audio->PlayTone(QvGame::Utility::kButtonClickTone);
  GiveBalls();
  Pop();
}

void GetBallView::GiveBalls() {
  if (GameWindow* window = GameWindow::Instance()) window->AddBall(kPackBalls);
}

// Switches the text's parent object, so whatever else sits under that parent appears and
// disappears with the number.
void GetBallView::SetRemainingShown(bool shown) {
  if (remainingText && remainingText->transform().parent())
    remainingText->transform().parent()->gameObject().SetActive(shown);
}

void GetBallView::OnExit(const std::shared_ptr<QvGame::BaseContext>& context) {
  // The board starts again only after the fade, just before the view is destroyed.
  AlphaChangeView::OnExit(context, platform::IfAlive(this, [](GetBallView& self) {
    self.boardStop_.Release();
    self.DestroySelf();
  }));
}

void GetBallView::Fields(platform::FieldVisitor& v) {
  AlphaChangeView::Fields(v);
  v.Field("exchangeBtn", exchangeBtn);
  v.Field("closeBtn", closeBtn);
  v.Field("coinBuyBallBtn", coinBuyBallBtn);
  v.Field("ads", ads);
  v.Field("remainingText", remainingText);
}

#include "board/BallDisPlay.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <fmt/format.h>

#include "board/GameWindow.h"
#include "core/ContextManager.h"
#include "core/QvEventManager.h"
#include "data/GameData.h"
#include "data/TimeManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"
#include "services/KochavaAttributeHandler.h"

using QvGame::QvEventManager;
using QvGame::QvEventType;

int BallDisPlay::OfflineBalls(int passTime, int lineInterval, int lineMax) {
  if (lineInterval <= 0) {
    platform::Log::Error("BallDisPlay: GlobalConfigData offLineBallTime is {}, not a number of seconds; "
                         "no offline balls are given", lineInterval);
    return 0;
  }
  return std::clamp(passTime / lineInterval, 0, std::max(lineMax, 0));
}

std::shared_ptr<QvGame::FreeLineBallViewContext> BallDisPlay::OfflineOffer(int passTime, int balls,
                                                                           std::function<void(int)> giveBalls) {
  if (passTime <= kOfferAfterSeconds) return nullptr;
  int hours = passTime / 3600;
  int minutes = passTime % 3600 / 60;
  return std::make_shared<QvGame::FreeLineBallViewContext>(
      hours, minutes, balls, [balls, giveBalls = std::move(giveBalls)](bool watchedAdvert) {
        giveBalls(watchedAdvert ? 2 * balls : balls);
      });
}

int BallDisPlay::ClaimedBalls(int balls, int stock, int maximum) {
  return std::clamp(balls, 0, std::max(0, maximum - stock));
}

int BallDisPlay::TimeAway(int64_t now, int64_t since) {
  // Both are 32-bit stamps; their difference is not, so an absurd time answer cannot wrap it.
  int64_t away = now - since;
  return static_cast<int>(std::clamp<int64_t>(away, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string BallDisPlay::TimerText(int seconds) { return fmt::format("Next in {}s", seconds); }

void BallDisPlay::Start() {
  if (timerText) timerText->gameObject().SetActive(false);
  ballChange_ = QvEventManager::Instance().Connect(QvEventType::BALLCHANGE, {this, &BallDisPlay::OnBallChange});
  GameData& data = GameData::Instance();
  global = &data.globalConfigDataList.at(0);
  profile = &data.profileList.at(0);
  ballMaxCount = global->DragBallCountMax();
  ballMaxLineCount = global->OffLineBallMax();
  getBallTimeInterval = kDefaultInterval;
  getBallTimeLineInterval = global->OffLineBallTime();

  // Read before the refresh below stores the time of this start.
  int offlineBalls = 0;
  if (platform::Prefs::HasKey(kGiveBallStartKey)) {
    PassTime = TimeAway(QvGame::TimeManager::Instance().TimeStamp(), platform::Prefs::GetInt(kGiveBallStartKey));
    offlineBalls = OfflineBalls(PassTime, getBallTimeLineInterval, ballMaxLineCount);
  }
  if (PassTime > kOfferAfterSeconds) KeepOfflineBalls(PassTime, offlineBalls, ballMaxLineCount);
  Refresh();
  // The game window adds them with its animation; should it be gone by the time the view closes,
  // the player record, which outlives the scene, still receives them. The refill may have raised
  // the stock while the offer was open.
  auto giveBalls = [profile = profile, maximum = ballMaxCount](int balls) {
    platform::Prefs::DeleteKey(kKeptBallsKey);
    platform::Prefs::DeleteKey(kKeptTimeKey);
    balls = ClaimedBalls(balls, profile->DragBallCount(), maximum);
    if (GameWindow* window = GameWindow::Instance())
      window->AddBall(balls);
    else
      profile->SetDragBallCount(profile->DragBallCount() + balls);
  };
  int keptTime = platform::Prefs::GetInt(kKeptTimeKey);
  // The offer shows what the stock can take.
  int offered = ClaimedBalls(platform::Prefs::GetInt(kKeptBallsKey), profile->DragBallCount(), ballMaxCount);
  if (keptTime > kOfferAfterSeconds && offered == 0) {
    platform::Prefs::DeleteKey(kKeptBallsKey);
    platform::Prefs::DeleteKey(kKeptTimeKey);
    return;
  }
  if (auto offer = OfflineOffer(keptTime, offered, giveBalls)) QvGame::ContextManager::Instance().Push(offer);
}

void BallDisPlay::KeepOfflineBalls(int passTime, int balls, int lineMax) {
  // Added to what an earlier offer left unclaimed: the time in full, the balls up to what one
  // absence may bring.
  auto add = [](const char* key, int value, int most) {
    int64_t sum = int64_t{platform::Prefs::GetInt(key)} + value;
    platform::Prefs::SetInt(key, static_cast<int>(std::clamp<int64_t>(sum, 0, most)));
  };
  add(kKeptTimeKey, passTime, std::numeric_limits<int>::max());
  add(kKeptBallsKey, balls, std::max(lineMax, 0));
}

void BallDisPlay::OnBallChange(const QvGame::EventArgs*) { Refresh(); }

void BallDisPlay::Refresh() {
  if (count) count->text = std::to_string(profile->DragBallCount());
  platform::Prefs::SetInt(kGiveBallStartKey, QvGame::TimeManager::Instance().TimeStamp());
  if (KochavaAttributeHandler::HaveCashOut()) {
    int configured = global->GetBallTimeInterval();
    if (configured > 0) {
      getBallTimeInterval = configured;
    } else if (!std::exchange(reportedInterval_, true)) {
      // Refreshed at every ball: said once.
      platform::Log::Error("BallDisPlay: GlobalConfigData getBallTimeInterval is {}, not a number of seconds; "
                           "the countdown keeps {} s", configured, getBallTimeInterval);
    }
  }
  if (!RefillWillGive() && timerText) timerText->gameObject().SetActive(false);
  StartCountdown(getBallTimeInterval);
}

bool BallDisPlay::RefillWillGive() const {
  int balls = profile->DragBallCount();
  if (balls >= ballMaxCount) return false;
  // Without cash-out features the refill only ever lifts the stock to 50.
  return KochavaAttributeHandler::HaveCashOut() || balls < kFreeRefillCount;
}

void BallDisPlay::StartCountdown(int length) {
  if (!isCanGetBall || !RefillWillGive()) return;
  StartCoroutine(Countdown(length));
}

platform::Coroutine BallDisPlay::Countdown(int length) {
  isCanGetBall = false;
  if (timerText) timerText->gameObject().SetActive(true);
  // A stock raised meanwhile (bought, given) ends the countdown: it would give nothing.
  while (RefillWillGive()) {
    // Real time: the refill goes on while a view holds the board still.
    for (int left = length; left > 0 && RefillWillGive(); --left) {
      ShowTimer(left);
      co_await platform::WaitForSecondsRealtime(1.0);
    }
    if (!RefillWillGive()) break;
    ShowTimer(0);
    int balls = profile->DragBallCount();
    // Without cash-out features the stock is filled up to 50, never lowered to it.
    profile->SetDragBallCount(KochavaAttributeHandler::HaveCashOut() ? balls + 1 : std::max(balls, kFreeRefillCount));
    length = getBallTimeInterval;
  }
  if (timerText) timerText->gameObject().SetActive(false);
  isCanGetBall = true;
}

void BallDisPlay::ShowTimer(int seconds) {
  if (timerText) timerText->text = TimerText(seconds);
}

void BallDisPlay::Fields(platform::FieldVisitor& v) {
  v.Field("count", count);
  v.Field("timerText", timerText);
}

PEGDROP_REGISTER_COMPONENT(BallDisPlay);

#pragma once
// The ball counter of the game window, and the ball supply behind it: a countdown that refills
// balls while the stock is below its maximum, and at the start of the game scene the offer of the
// balls gathered while the player was away.
#include <cstdint>
#include <memory>
#include <string>

#include "core/QvEventConnection.h"
#include "core/contexts/FreeLineBallViewContext.h"
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"

class Profile;
class GlobalConfigData;

class BallDisPlay final : public platform::Behaviour {
 public:
  // The trusted time of the last change of the ball count.
  static constexpr const char* kGiveBallStartKey = "giveBallStart";
  static constexpr int kDefaultInterval = 10;
  // Away for longer than this, the player is offered the balls gathered meanwhile.
  static constexpr int kOfferAfterSeconds = 3600;
  // The balls of absences whose offer has not closed yet, and the seconds away they stand for.
  // They are given when the offer closes; until then every start offers them again, never more
  // than one absence's maximum.
  static constexpr const char* kKeptBallsKey = "freeLineBallCount";
  static constexpr const char* kKeptTimeKey = "freeLineBallTime";
  // Without cash-out features a finished countdown fills the stock up to this.
  static constexpr int kFreeRefillCount = 50;

  platform::Ref<platform::Text> count;
  platform::Ref<platform::Text> timerText;
  Profile* profile = nullptr;
  GlobalConfigData* global = nullptr;
  int PassTime = 0;  // seconds away, measured at start
  int ballMaxCount = 0;
  int ballMaxLineCount = 0;
  int getBallTimeInterval = kDefaultInterval;
  int getBallTimeLineInterval = 0;
  bool isCanGetBall = true;  // no countdown is running

  // One ball per lineInterval seconds away, at most lineMax; none for a bad interval (logged).
  static int OfflineBalls(int passTime, int lineInterval, int lineMax);
  // The offer of the balls gathered in passTime seconds, null when the player was not away long
  // enough. giveBalls receives the number of balls to give: twice them for a watched advert.
  static std::shared_ptr<QvGame::FreeLineBallViewContext> OfflineOffer(int passTime, int balls,
                                                                       std::function<void(int)> giveBalls);
  // What a claim of balls adds to a stock of stock: the stock is filled up to its maximum, never
  // lowered and never lifted past it.
  static int ClaimedBalls(int balls, int stock, int maximum);
  // Seconds between two trusted time stamps, clamped to the int range.
  static int TimeAway(int64_t now, int64_t since);
  // "Next in 10s".
  static std::string TimerText(int seconds);

  void Start() override;
  void Fields(platform::FieldVisitor& v) override;

  void OnBallChange(const QvGame::EventArgs* data);

 private:
  void Refresh();
  static void KeepOfflineBalls(int passTime, int balls, int lineMax);
  // A countdown that ends now would raise the stock.
  bool RefillWillGive() const;
  void StartCountdown(int length);
  platform::Coroutine Countdown(int length);
  void ShowTimer(int seconds);

  bool reportedInterval_ = false;  // a bad refill interval was logged
  QvGame::QvEventConnection ballChange_;
};

/*
 * Works out readiness, streak and remaining time from the stored period start and the current
 * timestamp. Init must bind a row first, since the other methods read through that pointer.
 * IsReady can also reset the streak, and Claim and GetPassedPeriod both call it.
 */
#include "data/ClaimTimerObject.h"

#include "data/TimeManager.h"
#include "platform/engine/Log.h"

namespace QvGame {
namespace {

// 32-bit arithmetic that wraps instead of overflowing.
int32_t Add(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
int32_t Sub(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
int32_t Now() { return TimeManager::Instance().TimeStamp(); }

}  // namespace

void ClaimTimerObject::Init(::ClaimTimerData& row) {
  claimTimerData = &row;
  // A stored 0 means never started; a running timer keeps its start.
  if (row.LastTimestamp() != 0) return;
  int32_t start = Anchor();
  // An unanchored timer started at 1000 with period 300 gets 700, so 300 has already elapsed.
  if (row.startAvailable == 1) start = Sub(start, row.period);
  row.SetLastTimestamp(start);
}

int32_t ClaimTimerObject::Anchor() const {
  if (claimTimerData->fixTimer == 1)
    return Add(TimeManager::TodayTimeStamp(), static_cast<int32_t>(static_cast<uint32_t>(claimTimerData->refreshTime) * 60u));
  return Now();
}

bool ClaimTimerObject::IsReady() {
  int32_t elapsed = Sub(Now(), claimTimerData->LastTimestamp());
  int32_t period = claimTimerData->period;
  // With period 100, an elapsed 200 keeps the streak and 201 resets it; Claim then counts from 1.
  if (elapsed > Add(period, period)) claimTimerData->SetContinuePeriods(0);
  return elapsed >= period || elapsed < 0;
}

void ClaimTimerObject::Claim(bool force) {
  if (!IsReady() && !force) return;
  claimTimerData->SetLastTimestamp(Anchor());
  claimTimerData->SetContinuePeriods(Add(claimTimerData->ContinuePeriods(), 1));
  claimTimerData->SetTriggerTimes(Add(claimTimerData->TriggerTimes(), 1));
}

int32_t ClaimTimerObject::GetTimeToClaim() const {
  int32_t now = Now();
  int32_t last = claimTimerData->LastTimestamp();
  if (now < last) return 0;
  int32_t left = Sub(Add(last, claimTimerData->period), now);
  return left > 0 ? left : 0;
}

int32_t ClaimTimerObject::GetPassedPeriod() {
  int32_t now = Now();
  if (!IsReady()) return 0;
  int32_t period = claimTimerData->period;
  // Guards the division below, since a period of 0 can pass IsReady.
  if (period <= 0) {
    platform::Log::Error("claim timer \"{}\" has the period {}; periods must be positive", claimTimerData->id, period);
    return 0;
  }
  return Sub(now, claimTimerData->LastTimestamp()) / period;
}

int32_t ClaimTimerObject::GetPassedTime() const {
  int32_t period = claimTimerData->period;
  int32_t rest = Sub(Add(claimTimerData->LastTimestamp(), period), Now());
  // With period 100, a rest of 70 gives 30; once the period is over the result stays at 100.
  return rest > 0 ? Sub(period, rest) : period;
}

}  // namespace QvGame

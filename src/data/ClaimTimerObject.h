#pragma once
// A named timer with a period that survives restarts: all its state lives in its claim timer row.
// Periods run from the last claim, or, for an anchored timer, from today's refresh time.
#include <cstdint>

#include "data/ClaimTimerData.h"

namespace QvGame {

class ClaimTimerObject {
 public:
  // Keeps the row; a row never started gets its first period start (in the past by one period
  // when the timer is to be ready at once).
  void Init(::ClaimTimerData& row);

  // Ready once a period has passed or when the period start lies in the future; a gap of more
  // than two periods breaks the streak.
  bool IsReady();
  // Starts a new period and counts the claim; without force only when ready.
  void Claim(bool force);
  int32_t GetTimeToClaim() const;
  int32_t GetPassedPeriod();
  int32_t GetPassedTime() const;

  ::ClaimTimerData& ClaimTimerData() const { return *claimTimerData; }
  int ContinuePeriods() const { return claimTimerData->ContinuePeriods(); }
  int TriggerTimes() const { return claimTimerData->TriggerTimes(); }

 private:
  int32_t Anchor() const;

  ::ClaimTimerData* claimTimerData = nullptr;
};

}  // namespace QvGame

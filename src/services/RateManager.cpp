/*
 * Opens the rating view from the balance of the first profile. The permission is kept in the
 * preferences, while the last ten offered lives only in memory, so a new run can offer the same
 * ten again.
 */
#include "services/RateManager.h"

#include <cmath>
#include <memory>

#include "core/ContextManager.h"
#include "core/contexts/RateViewContext.h"
#include "data/GameData.h"
#include "platform/engine/Prefs.h"

namespace {
// Made on first use, so that it reads the settings and preferences of the run it serves.
std::unique_ptr<RateManager> current;
}  // namespace

RateManager& RateManager::Instance() {
  if (!current) current.reset(new RateManager());
  return *current;
}

void RateManager::Reset() {
  current.reset();
}

RateManager::RateManager() : allowRate(platform::Prefs::GetInt(kAllowRateKey, 1)) {}

void RateManager::SetAllowRate(bool allow) {
  allowRate = allow ? 1 : 0;
  platform::Prefs::SetInt(kAllowRateKey, allowRate);
}

void RateManager::TryPushRateView() {
  if (allowRate != 1) return;
  auto& profiles = GameData::Instance().profileList;
  if (profiles.empty()) return;
  double dollar = profiles.front().Dollar();
  // 30.5 gives step 3 and rest 0.5 and opens the view unless 3 was offered last; 31.2 (rest 1.2)
  // and 10.5 (step 1) open nothing.
  int step = static_cast<int>(dollar / 10);
  double rest = std::fmod(dollar, 10.0);
  if (step >= 2 && rest < 1 && step != swNow) {
    QvGame::ContextManager::Instance().Push<QvGame::RateViewContext>();
    swNow = step;
  }
}

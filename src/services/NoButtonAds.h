#pragma once
// A rewarded video asked for by code rather than by a button of its own (the fortune cards).
#include <functional>

#include "services/RewardedAdsComponent.h"

class NoButtonAds final : public RewardedAdsComponent {
 public:
  // Keeps the reward action and asks for a video at once.
  void ShowAds(std::function<void()> callback);
};

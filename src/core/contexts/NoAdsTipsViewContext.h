#pragma once
// Opens the notice that no advert is ready, or that today's videos are used up.
#include "core/BaseContext.h"

namespace QvGame {

class NoAdsTipsViewContext : public BaseContext {
 public:
  static constexpr const char* kPath = "View/NoAdsTipsView";

  explicit NoAdsTipsViewContext(bool dailyAdsUsedUp = false)
      : BaseContext(UIType(kPath, true)), dailyAdsUsedUp(dailyAdsUsedUp) {}

  bool dailyAdsUsedUp;
};

}  // namespace QvGame

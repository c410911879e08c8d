#pragma once
// The offer to take the sliding board away for a while: free once, then for an advert.
#include "views/BoosterOfferView.h"

class ClearObstacleView final : public BoosterOfferView {
 public:
  static constexpr const char* kFreeUseKey = "clearFreeBtnIsUse";

 protected:
  const char* FreeUseKey() const override { return kFreeUseKey; }
  std::function<void()> FinishCallBack(const std::shared_ptr<QvGame::BaseContext>& context) const override;
};

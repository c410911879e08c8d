#pragma once
// The offer to light one box of the board for a while: free once, then for an advert.
#include "views/BoosterOfferView.h"

class AnBoxLightView final : public BoosterOfferView {
 public:
  static constexpr const char* kFreeUseKey = "anBoxLightBtnIsUse";

 protected:
  const char* FreeUseKey() const override { return kFreeUseKey; }
  std::function<void()> FinishCallBack(const std::shared_ptr<QvGame::BaseContext>& context) const override;
};

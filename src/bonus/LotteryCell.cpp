/*
 * Links one bubble's advert button to the lottery: Init stores the view and the bubble's index,
 * and a finished advert passes that index to LotteryView::AdsCallBack, which does the paying.
 */
#include "bonus/LotteryCell.h"

#include "bonus/LotteryView.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "services/ButtonAds.h"

PEGDROP_REGISTER_COMPONENT(LotteryCell);

void LotteryCell::Fields(platform::FieldVisitor& v) {
  v.Field("buttonAds", buttonAds);
  v.Field("icon", icon);
}

void LotteryCell::Init(LotteryView& view, int index) {
  lotteryView = &view;
  index_ = index;
  if (!buttonAds) {
    platform::Log::Error("LotteryCell \"{}\": no ButtonAds, the bubble cannot pay", gameObject().name());
    return;
  }
  // The callback holds a Ref, so an advert that ends after the cell is destroyed does nothing.
  buttonAds->Init([self = platform::Ref<LotteryCell>(this)] {
    if (self) self->AdsCallback();
  });
}

void LotteryCell::AdsCallback() {
  if (lotteryView) lotteryView->AdsCallBack(index_);
}

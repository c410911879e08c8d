#pragma once
// One bubble of the lottery: it shows the piece it offers and pays it after a rewarded advert.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"

class ButtonAds;
class LotteryView;

class LotteryCell final : public platform::Behaviour {
 public:
  int index_ = 0;
  platform::Ref<ButtonAds> buttonAds;
  platform::Ref<platform::Image> icon;
  platform::Ref<LotteryView> lotteryView;

  void Init(LotteryView& view, int index);
  void AdsCallback();

  void Fields(platform::FieldVisitor& v) override;
};

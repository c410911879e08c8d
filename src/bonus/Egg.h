#pragma once
// One of the six eggs: idle until smashed, first by a plain tap, after the first prize only
// through its advert button (the child "video").
#include <functional>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

class ButtonAds;

class Egg final : public platform::Behaviour {
 public:
  static constexpr const char* kIdle = "idle";
  static constexpr const char* kWork = "work";
  static constexpr const char* kVideo = "video";

  int eggid = 0;
  bool isCanOnclick = true;
  platform::Ref<platform::Button> btn;
  platform::Ref<ButtonAds> ads;
  platform::Ref<platform::SkeletonAnimation> ani;
  std::function<void()> eggOnclickCallBack;

  void Init(int id, std::function<void()> onSmash);
  void RefreshBtn();
  void EggPlayidle();

 private:
  void FreeSmash();
  void PaidSmash();
  void Break();
  void ShowVideo(bool show);
};

#pragma once
// The "watch a video" button of a view: a click asks for a rewarded video.
#include <functional>

#include "platform/engine/Ref.h"
#include "services/RewardedAdsComponent.h"

namespace platform {
class Button;
}

class ButtonAds final : public RewardedAdsComponent {
 public:
  static constexpr const char* kNoticeChild = "notice";

  // Takes the button of this object over (its other click listeners go), hides the child
  // "notice" if there is one, and keeps the reward action.
  void Init(std::function<void()> callback);

  platform::Ref<platform::Button> button;
};

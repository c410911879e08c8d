#pragma once
// The wheel cell display the game uses: the prize picture on the child "icon" and the amount on
// the child "count".
#include <string>

#include "board/WheelControllerItem.h"

class CoinVideoWheelUpItem final : public WheelControllerItem {
 public:
  static constexpr const char* kIconPath = "icon";
  static constexpr const char* kCountPath = "count";

  void Init(platform::SpritePtr icon, float num) override;

  // No text for 0, the short money form from 1000 on ("1.5K"), the plain number below ("25").
  static std::string CountText(float num);
};

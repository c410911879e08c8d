#pragma once
// The value on a fortune card: a prize and the picture on the card's face.
#include "bonus/BonusPrize.h"
#include "platform/render/Sprite.h"

struct FortuneCardData : BonusPrize {
  platform::SpritePtr sprite;
};

#pragma once
// The value of one prize slot of the egg game: a prize and its picture.
#include <string>

#include "bonus/BonusPrize.h"
#include "platform/render/Sprite.h"

struct BrandData : BonusPrize {
  platform::SpritePtr sprite;

  BrandData() = default;
  BrandData(std::string name, platform::SpritePtr sprite, float count)
      : BonusPrize{std::move(name), count}, sprite(std::move(sprite)) {}
};

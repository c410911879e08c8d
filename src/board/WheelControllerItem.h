#pragma once
// The display of one wheel cell: its prize picture and amount. The base only reports that a
// display without its own look was asked to show something.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/render/Sprite.h"

class WheelControllerItem : public platform::Behaviour {
 public:
  // icon may be null; num is the amount the cell pays.
  virtual void Init(platform::SpritePtr icon, float num);
  virtual void PlayParticle(std::function<void()> finishCallBack);
};

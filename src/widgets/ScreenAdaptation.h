#pragma once
// Chooses the canvas scaler's width-or-height match for the screen's shape once, when created:
// thin for screens narrower than the reference, fat for wider ones, middle for the same shape.
#include "platform/engine/Component.h"

class ScreenAdaptation final : public platform::Behaviour {
 public:
  float thin = 1;
  float middle = 1;
  float fat = 0;

  void Awake() override;
  void Fields(platform::FieldVisitor& v) override;
};

#pragma once
// Scales its object uniformly by the screen's shape when it starts: thin below an aspect of 0.5,
// fat above 0.7, middle in between.
#include "platform/engine/Component.h"

class AutoScaler final : public platform::Behaviour {
 public:
  static constexpr float kThinAspect = 0.5f;
  static constexpr float kFatAspect = 0.7f;

  float thin = 1;
  float middle = 1;
  float fat = 1;

  void Start() override;
  void Fields(platform::FieldVisitor& v) override;
};

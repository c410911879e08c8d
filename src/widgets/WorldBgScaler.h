#pragma once
// Fits the world (the background with the board frame drawn on it, and the board itself under
// the same object) to screens taller than 9:16: the camera shows the whole height at the design
// width and the world is shifted up or down into the room gained.
#include "platform/engine/Component.h"

class WorldBgScaler final : public platform::Behaviour {
 public:
  static constexpr float kDesignAspect = 0.5625f;  // 9:16
  static constexpr float kDesignWidth = 1080;
  static constexpr float kDesignHeight = 1920;
  static constexpr float kPixelsPerUnit = 100;

  bool isUp = false;
  bool isDown = false;
  float posOffset = 0.33f;

  float height = 0, width = 0, size = 0;
  float scaleX = 1, scaleY = 1;
  float dis = 0, newDis = 0;

  void Start() override;
  void Fields(platform::FieldVisitor& v) override;
};

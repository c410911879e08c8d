#pragma once
// Fits a world-space background to screens taller than 9:16: scales it to the screen's width,
// sets the camera to show the whole height and shifts the background up or down.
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

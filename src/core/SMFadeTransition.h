#pragma once
// The transition the framework ships: the screen fades to an opaque picture with a loading figure,
// the scene is loaded behind it, and the picture fades away again. Each phase lasts duration.
#include "core/SMTransition.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"

namespace QvGame {

class SMFadeTransition final : public SMTransition {
 public:
  static constexpr const char* kImagePath = "Canvas/Image";
  static constexpr const char* kCameraPath = "Camera";
  // Seconds of the reveal before the new scene is announced.
  static constexpr float kRevealHold = 0.5f;

  float duration = 1;
  platform::Ref<platform::SkeletonAnimation> skeletonAnimation;
  platform::Ref<platform::Image> image;
  platform::Ref<platform::Camera> camera;

  void Prepare() override;
  bool Process(float elapsedTime) override { return elapsedTime < duration; }

  void Awake() override;
  void OnDisable() override;
  void Fields(platform::FieldVisitor& v) override;

 private:
  platform::Coroutine Cover();
  platform::Coroutine Reveal();
  void ShowFigure(const char* animation);
};

}  // namespace QvGame

/*
 * Drives the camera through timed modes by setting the state each mode needs: the target, the
 * wanted size, or the origin and length of a shake. SetCameraMode is the switch all requests pass
 * through. Zoom and shake each start a coroutine that waits and then returns to following the
 * target. Both keep it in pending, so a later request cancels the earlier return instead of being
 * cut short by it.
 */
#include "widgets/CameraMove.h"

#include <algorithm>

#include "core/ReducedMotion.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

PEGDROP_REGISTER_COMPONENT(CameraMove);

void CameraFollowSettings::Fields(platform::FieldVisitor& v) {
  v.Field("speedLerp", speedLerp);
  v.Field("orthogMin", orthogMin);
  v.Field("orthogMax", orthogMax);
  v.Field("xMin", xMin);
  v.Field("xMax", xMax);
  v.Field("yMin", yMin);
  v.Field("yMax", yMax);
}

void CameraZoomSettings::Fields(platform::FieldVisitor& v) {
  v.Field("zoomSpeed", zoomSpeed);
  v.Field("zoomTime", zoomTime);
  v.Field("timeScale", timeScale);
  v.Field("orthogMin", orthogMin);
  v.Field("orthogMax", orthogMax);
}

void CameraShakeSettings::Fields(platform::FieldVisitor& v) {
  v.Field("shakeTime", shakeTime);
  v.Field("shakeAmount", shakeAmount);
  v.Field("decreaseFactor", decreaseFactor);
}

void CameraMove::Awake() {
  instance = this;
  camera = GetComponent<platform::Camera>();
  if (!camera) {
    platform::Log::Error("CameraMove on \"{}\" has no camera beside it", gameObject().name());
    return;
  }
  // The size has to be set before MeasureScreen, which derives the world width from it, and
  // screenLimitation in turn needs that width.
  camera->orthographicSize = kOrthographicSize;
  cameraDistance = transform().position().z;
  MeasureScreen();
  // Half the height-to-width ratio: a world width times this is the orthographic size that shows
  // it. A 1080 by 1920 screen gives about 0.89.
  orthFractor = static_cast<float>(platform::Screen::height) / static_cast<float>(platform::Screen::width) * 0.5f;
  goldDividingLine = kGoldDividingLine;
  float x = transform().position().x;
  screenLimitation = {x - screenWidthInWorld / 2 + kScreenMargin, x + screenWidthInWorld / 2 - kScreenMargin};
}

void CameraMove::Start() { MeasureScreen(); }

void CameraMove::MeasureScreen() {
  if (!camera) return;
  // The orthographic size is half the visible height: size 5 at aspect 0.5 measures 10 high and 5
  // wide.
  screenHeightInWorld = 2 * camera->orthographicSize;
  screenWidthInWorld = screenHeightInWorld * camera->aspect();
}

void CameraMove::SetCameraMode(::CameraMode mode, platform::Ref<platform::Transform> newTarget) {
  cameraMode = mode;
  switch (mode) {
    case ::CameraMode::Zoom:
      target = newTarget;
      StopCoroutine(pending);
      pending = StartCoroutine(ZoomThenFollow());
      break;
    case ::CameraMode::Shake:
      shakeOrigin = transform().position();
      // Reads currentShake, which must already be set; Shake does so before switching the mode.
      // This case leaves target untouched.
      shakeTime = currentShake->shakeTime;
      break;
    case ::CameraMode::FollowTarget:
      target = newTarget;
      wantedOrthSize = followSettings.orthogMin;
      break;
    default: break;
  }
}

platform::Coroutine CameraMove::ZoomThenFollow() {
  co_await platform::WaitForSeconds(zoomSettings.zoomTime);
  platform::Time::timeScale = 1;
  // Sets the mode directly, so target and wantedOrthSize stay as they are; SetCameraMode would
  // overwrite both.
  cameraMode = ::CameraMode::FollowTarget;
}

void CameraMove::SetCameraSmallShake() { Shake(smallShakeSettings); }

void CameraMove::setCameraBigShake() { Shake(bigShakeSettings); }

void CameraMove::Shake(const CameraShakeSettings& settings) {
  // With reduced motion the current mode and any pending return carry on undisturbed.
  if (QvGame::MotionReduced()) return;
  // Keeps a pointer, not a copy, so the settings must outlive the shake; both callers pass
  // members.
  currentShake = &settings;
  SetCameraMode(::CameraMode::Shake);
  StopCoroutine(pending);
  pending = StartCoroutine(ShakeThenFollow());
}

platform::Coroutine CameraMove::ShakeThenFollow() {
  co_await platform::WaitForSeconds(currentShake->shakeTime);
  // Hands the current target back, because the FollowTarget case overwrites it with whatever is
  // passed.
  SetCameraMode(::CameraMode::FollowTarget, target);
}

void CameraMove::SetOrthSize(float f) {
  if (cameraMode != ::CameraMode::FollowTarget) return;
  // f is a share of orthogMax: with limits 5 and 10, 0.8 gives 8, while 0.3 gives 3 and is raised
  // to 5.
  wantedOrthSize = std::clamp(followSettings.orthogMax * f, followSettings.orthogMin, followSettings.orthogMax);
}

void CameraMove::OnDestroy() {
  // Clears instance only if it still refers to this object, so a newer camera's registration
  // survives.
  if (instance.get() == this) instance.Reset();
}

void CameraMove::Fields(platform::FieldVisitor& v) {
  v.Struct("followSettings", followSettings);
  v.Struct("zoomSettings", zoomSettings);
  v.Struct("smallShakeSettings", smallShakeSettings);
  v.Struct("bigShakeSettings", bigShakeSettings);
}

/*
 * Publishes one camera component through a static reference, so other code reaches it without
 * searching the scene. Awake fills in the measurements, and until then their getters return the
 * initial values below. Mode changes enter through SetCameraMode or the two shake calls, and their
 * results are read back through getters. Each settings struct lists its own fields, which lets the
 * component nest them in its own list.
 */
#pragma once
// The main camera's framing: its size in world units, the usable horizontal band, and a camera
// mode (follow, shake, zoom) with the settings of each. The modes only record state.
#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/engine/EnumJson.h"

// FollowTarget, Shake and Zoom have handling of their own in SetCameraMode; the other values are
// just stored as the current mode.
enum class CameraMode { None = 0, FollowTarget = 1, Shake = 2, Zoom = 3, TwoPlayerDuel = 4, ShootKnife = 5 };
PEGDROP_ENUM_JSON(CameraMode, "None", "FollowTarget", "Shake", "Zoom", "TwoPlayerDuel", "ShootKnife")

struct CameraFollowSettings {
  float speedLerp = 0.2f;
  // Following starts at this size, and SetOrthSize uses it as the lower bound. It must not exceed
  // orthogMax, because std::clamp is undefined for reversed bounds.
  float orthogMin = 3.9f;
  float orthogMax = 4.9f;
  float xMin = -130, xMax = 130;
  float yMin = 0, yMax = 0;
  void Fields(platform::FieldVisitor& v);
};

struct CameraZoomSettings {
  float zoomSpeed = 0.2f;
  // Seconds to wait in Zoom before following begins.
  float zoomTime = 1;
  float timeScale = 0.5f;
  float orthogMin = 3.9f;
  float orthogMax = 4.9f;
  void Fields(platform::FieldVisitor& v);
};

struct CameraShakeSettings {
  float shakeTime = 0.2f;
  float shakeAmount = 0.1f;
  float decreaseFactor = 1;
  void Fields(platform::FieldVisitor& v);
};

class CameraMove final : public platform::Behaviour {
 public:
  // Half the view height in world units: 3.9 shows 7.8 units from bottom to top.
  static constexpr float kOrthographicSize = 3.9f;
  static constexpr float kGoldDividingLine = 1.5f;
  static constexpr float kScreenMargin = 0.5f;

  // Null before a camera has awoken and after the registered one is destroyed.
  static CameraMove* Instance() { return instance.get(); }

  CameraFollowSettings followSettings;
  CameraZoomSettings zoomSettings;
  CameraShakeSettings smallShakeSettings;
  CameraShakeSettings bigShakeSettings;

  // Zoom and FollowTarget replace the stored target, even with an empty one; Shake leaves it
  // alone.
  void SetCameraMode(::CameraMode mode, platform::Ref<platform::Transform> target = {});
  void SetCameraSmallShake();
  void setCameraBigShake();
  void SetOrthSize(float f);

  platform::Camera* MainCamera() const { return camera.get(); }
  float ScreenWidthInWorld() const { return screenWidthInWorld; }
  float ScreenHeightInWorld() const { return screenHeightInWorld; }
  float GoldDividingLine() const { return goldDividingLine; }
  float CameraDistance() const { return cameraDistance; }
  // Both parts are world x coordinates: x is the left edge of the band, y the right edge.
  glm::vec2 ScreenLimitation() const { return screenLimitation; }
  ::CameraMode CameraMode() const { return cameraMode; }
  float OrthFractor() const { return orthFractor; }
  float WantedOrthSize() const { return wantedOrthSize; }
  platform::Transform* Target() const { return target.get(); }
  glm::vec3 ShakeOrigin() const { return shakeOrigin; }
  // The duration copied from the settings when the shake began.
  float ShakeTimeLeft() const { return shakeTime; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Fields(platform::FieldVisitor& v) override;

 private:
  void MeasureScreen();
  void Shake(const CameraShakeSettings& settings);
  platform::Coroutine ZoomThenFollow();
  platform::Coroutine ShakeThenFollow();

  static inline platform::Ref<CameraMove> instance;
  platform::Ref<platform::Camera> camera;
  platform::Ref<platform::Transform> target;
  // Points at one of this object's own settings, so it lives as long as they do. The default keeps
  // it valid when Shake mode is set before any shake call.
  const CameraShakeSettings* currentShake = &smallShakeSettings;
  ::CameraMode cameraMode = ::CameraMode::None;
  float screenHeightInWorld = 0, screenWidthInWorld = 0;
  float orthFractor = 0;
  float goldDividingLine = kGoldDividingLine;
  float cameraDistance = 0;
  glm::vec2 screenLimitation{0.0f};
  float wantedOrthSize = kOrthographicSize;
  glm::vec3 shakeOrigin{0.0f};
  float shakeTime = 0;
  uint64_t pending = 0;  // the zoom or shake sequence that will hand back to following
};

#pragma once
// A ball on the board: its picture stays upright while the symbol on it rolls with its motion;
// it clicks on the pegs and goes back to its pool once it has fallen out of the board. A ball
// that comes to rest on something is nudged on, so that none stays on the board for good.
#include <glm/gtc/quaternion.hpp>

#include "core/PoolObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

class Ball final : public QvGame::PoolObject {
 public:
  static constexpr int DOWN_MAX = -15;
  static constexpr const char* kObstacleTag = "obstacle";
  static constexpr const char* kHitSound = "ball0";
  // Slower than this for kRestTime seconds counts as resting.
  static constexpr float kRestSpeed = 0.15f;
  static constexpr float kRestTime = 0.6f;
  static constexpr float kNudgeSpeed = 1.6f;

  platform::Ref<platform::CircleCollider2D> collider;
  platform::Ref<platform::Rigidbody2D> rigidbody;
  platform::Ref<platform::Transform> ballBaseTransform;
  platform::Ref<platform::Transform> symbolTransform;
  platform::Ref<platform::GameObject> s1;
  platform::Ref<platform::GameObject> s2;
  glm::quat backQuaternion{1.0f, 0.0f, 0.0f, 0.0f};

  void Init() override;
  void Reset() override;
  void Update() override;
  void OnCollisionEnter2D(platform::Collision2D& collision) override;

  // Times this ball was nudged off a resting place since it was dropped.
  int nudges() const { return nudges_; }
  // Whether the symbol turned so shows its front face: only its tilt about x and y counts, within
  // 90 degrees of the back quaternion's.
  static bool ShowsFront(const glm::quat& symbolRotation, const glm::quat& back);

 private:
  void RollSymbol(glm::vec2 velocity);
  void NudgeIfResting(glm::vec2 velocity);
  float restTime_ = 0;
  int nudges_ = 0;
  bool faceKnown_ = false;  // the faces match the symbol's rotation
  bool showsFront_ = false;  // which of them, once known
};

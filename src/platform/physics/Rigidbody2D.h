#pragma once
// A body that moves its game object. Dynamic bodies fall and bounce and write their pose to the
// transform after every step; kinematic bodies follow their transform (tweens, code) by velocity,
// so that what they push is pushed, not tunnelled through (a jump further than one step can carry
// is a teleport); static bodies stay where their transform puts them. The body follows its
// object's active state: deactivating it takes the body out of the world at once (contacts end,
// velocity is cleared), reactivating puts it back at the transform's current pose. Pooled objects
// keep their Box2D body and fixtures meanwhile.
#include <box2d/box2d.h>

#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/physics/Pose2D.h"
#include "platform/engine/Component.h"
#include "platform/engine/EnumJson.h"
#include "platform/engine/Transform.h"

namespace platform {

class Collider2D;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class RigidbodySleepMode2D { NeverSleep = 0, StartAwake = 1, StartAsleep = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };

PEGDROP_ENUM_JSON(RigidbodyType2D, "Dynamic", "Kinematic", "Static")
PEGDROP_ENUM_JSON(RigidbodySleepMode2D, "NeverSleep", "StartAwake", "StartAsleep")

class Rigidbody2D final : public Behaviour, private Transform::Watcher {
 public:
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return bodyType_; }
  void set_bodyType(RigidbodyType2D value);
  // A body that is not simulated is out of the world, with its colliders.
  bool simulated() const { return simulated_; }
  void set_simulated(bool value);
  float gravityScale() const { return gravityScale_; }
  void set_gravityScale(float value);
  // Kilograms, whatever the size of the colliders.
  float mass() const { return mass_; }
  void set_mass(float value);
  // Linear and angular damping.
  float drag() const { return drag_; }
  void set_drag(float value);
  float angularDrag() const { return angularDrag_; }
  void set_angularDrag(float value);
  bool freezeRotation() const { return freezeRotation_; }
  void set_freezeRotation(bool value);
  RigidbodySleepMode2D sleepMode() const { return sleepMode_; }
  void set_sleepMode(RigidbodySleepMode2D value);

  glm::vec2 velocity() const;
  void set_velocity(glm::vec2 value);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void set_angularVelocity(float degreesPerSecond);
  // The body's pose; setting it moves the body at once (a teleport).
  glm::vec2 position() const;
  void set_position(glm::vec2 value);
  float rotation() const;  // degrees
  void set_rotation(float degrees);

  // Moves the body to the position during the next step, pushing what is in the way.
  void MovePosition(glm::vec2 position);
  void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);
  bool IsSleeping() const;
  void WakeUp();

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Physics2D;
  friend class Collider2D;
  enum class Drive { None, FollowTransform, MovePosition };

  b2Body* body() const { return body_; }
  void TransformChanged() override;
  void MarkMassDirty();
  void CreateBody(const Pose2D& pose);
  void ReleaseBody();
  void Attach(Collider2D& collider);
  void Detach(Collider2D& collider);
  void ApplyMass();
  // Before the step, if anything changed: the body takes the transform's pose (or is driven
  // there); whether it is now up to date and needs no visit until the next change. After the
  // step: the transform takes the body's pose.
  bool SyncToBody(float dt);
  void SyncFromBody();
  // Moves the body to where its transform already is.
  void Teleport(const Pose2D& pose);
  bool IsJump(const Pose2D& target) const;
  void WriteTransform(const Pose2D& pose, float transformAngle);

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  bool simulated_ = true;
  float gravityScale_ = 1.0f;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool freezeRotation_ = false;
  RigidbodySleepMode2D sleepMode_ = RigidbodySleepMode2D::StartAwake;
  glm::vec2 velocity_{0.0f};     // kept until the body exists
  float angularVelocity_ = 0.0f;  // radians per second, likewise

  b2Body* body_ = nullptr;
  std::vector<Collider2D*> attached_;
  Pose2D lastPose_;  // the pose body and transform last agreed on
  bool writingPose_ = false;  // the transform's change is the body's own
  bool teleportNext_ = false;
  bool massDirty_ = false;
  std::optional<glm::vec2> pendingMove_;
  Drive drive_ = Drive::None;
  b2Vec2 savedVelocity_{0.0f, 0.0f};
  float savedAngularVelocity_ = 0.0f;
  int physicsIndex_ = -1;  // place in the world's list of active bodies
  bool syncQueued_ = false;  // in the world's list of changed bodies
};

}  // namespace platform

#pragma once
// Base of the 2D colliders. A collider belongs to the nearest Rigidbody2D on its object or its
// parents; without one it is static and gets a static body of its own that follows its transform.
// Shapes are built from the collider's transform relative to its body (offset, scale, rotation)
// and rebuilt only when that changes; the collider hears of changes from the transforms it
// watches (its own, and its body's), and a collider that did not change costs nothing. Moving a
// collider under another body by reparenting takes effect the next time it is enabled.
#include <box2d/box2d.h>

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/physics/Pose2D.h"
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace platform {

class Rigidbody2D;

class Collider2D : public Behaviour, private Transform::Watcher {
 public:
  ~Collider2D() override;

  // A trigger reports overlaps (OnTriggerEnter2D/Exit2D) and never pushes anything.
  bool isTrigger() const { return isTrigger_; }
  void set_isTrigger(bool value);
  glm::vec2 offset() const { return offset_; }
  void set_offset(glm::vec2 value);
  const PhysicsMaterial2D& sharedMaterial() const { return material_; }
  void set_sharedMaterial(const PhysicsMaterial2D& value);

  // The body this collider moves with; null for a static collider.
  Rigidbody2D* attachedRigidbody() const { return attachedRigidbody_; }
  // Whether the collider contains the point.
  bool OverlapPoint(glm::vec2 point);

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // Adds the collider's pieces with AddShape; toBody maps the collider's shape space (its local
  // plane, offset applied) to the body's frame, scale included.
  virtual void CreateShapes(const glm::mat3& toBody) = 0;
  void AddShape(const b2Shape& shape);
  // A shape parameter changed: the shapes are rebuilt before the next step or query.
  void MarkShapeDirty();
  // "board/obstacle/peg3", for log lines about bad shape data.
  std::string ObjectPath() const;

 private:
  friend class Physics2D;
  friend class PhysicsEvents;
  friend class Rigidbody2D;

  void TransformChanged() override;
  // Before a step or query, if anything changed: attaches to the right body, follows the
  // transform, rebuilds. Whether it is now up to date and needs no visit until the next change.
  bool Sync();
  void MarkAttachDirty();
  void Reattach();
  // The body's transform, when it is another than the collider's own, is watched too: the shapes
  // sit in its frame.
  void WatchFrame(Transform* frame);
  void Rebuild(b2Body& body, const glm::mat3& toBody);
  void DestroyFixtures();
  void ReleaseOwnBody();
  void Release();
  // The rigidbody's Box2D body was destroyed, and our fixtures with it.
  void BodyLost();
  Rigidbody2D* FindRigidbody() const;

  bool isTrigger_ = false;
  glm::vec2 offset_{0.0f};
  PhysicsMaterial2D material_;

  Rigidbody2D* attachedRigidbody_ = nullptr;
  b2Body* ownBody_ = nullptr;  // the static body of a collider without a rigidbody
  Pose2D ownPose_;
  b2Body* buildBody_ = nullptr;  // the body AddShape adds to, while CreateShapes runs
  std::vector<b2Fixture*> fixtures_;
  glm::mat3 builtToBody_{0.0f};
  int builtLayer_ = 0;  // the object's layer as the fixtures were last filtered
  Transform* watchedFrame_ = nullptr;
  bool shapeDirty_ = true;
  bool attachDirty_ = true;
  int physicsIndex_ = -1;  // place in the world's list of active colliders
  bool syncQueued_ = false;  // in the world's list of changed colliders
};

}  // namespace platform

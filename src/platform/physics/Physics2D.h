#pragma once
// The 2D physics world. It steps once per engine fixed step (0.02 s of scaled time): first every
// body takes the pose its transform was given by code (kinematic bodies get the velocity that
// carries them there within the step), then Box2D steps, then moving bodies write their pose back
// to their transforms, and last the buffered contact callbacks run. Transform units are metres.
#include <box2d/box2d.h>

#include <cstdint>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsEvents.h"

namespace platform {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  glm::vec2 point{0.0f};
  glm::vec2 normal{0.0f};
  float distance = 0.0f;
  float fraction = 0.0f;  // of the cast's length

  explicit operator bool() const { return collider != nullptr; }
  Rigidbody2D* rigidbody() const;
  Transform* transform() const;
};

class Physics2D {
 public:
  static constexpr int velocityIterations = 8;
  static constexpr int positionIterations = 3;

  static glm::vec2 gravity();
  static void set_gravity(glm::vec2 value);

  // The first collider on a layer of the mask that contains the point (triggers included), or null.
  static Collider2D* OverlapPoint(glm::vec2 point, int layerMask = LayerMask::Everything);
  // The nearest collider the ray meets within distance; a ray that starts inside a collider does
  // not hit that collider.
  static RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction,
                              float distance = std::numeric_limits<float>::infinity(),
                              int layerMask = LayerMask::Everything);

  // One fixed step of Time::fixedDeltaTime, then the contact and trigger callbacks; the frame's
  // physics stage calls it.
  static void Step() { Instance().FixedStep(); }
  // Steps run since the program started.
  static int64_t stepCount();
  // Contacts whose shapes touch now (sensors included): how much the solver has to do.
  static int touchingContactCount();

 private:
  friend class Rigidbody2D;
  friend class Collider2D;

  static Physics2D& Instance();
  Physics2D();

  b2World& world() { return world_; }
  // Active components take part in the transform sync; each tells the world when it changed
  // (its transform or a setting the world reads), and only those are visited.
  void Add(Rigidbody2D& body);
  void Remove(Rigidbody2D& body);
  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  void MarkChanged(Rigidbody2D& body);
  void MarkChanged(Collider2D& collider);
  template <class T>
  static void Enlist(std::vector<T*>& list, std::vector<T*>& changed, T& item);
  template <class T>
  static void Delist(std::vector<T*>& list, std::vector<T*>& changed, T& item);
  template <class T>
  static void MarkChanged(std::vector<T*>& changed, T& item);
  template <class T>
  static void Unmark(std::vector<T*>& changed, T& item);
  template <class T, class Sync>
  static void SyncChanged(std::vector<T*>& changed, Sync&& sync);

  void FixedStep();
  // Brings the world up to date with the scene; dt 0 is for queries between steps, where
  // kinematic bodies are left to be driven by the next step.
  void SyncTransforms(float dt);

  b2World world_;
  PhysicsEvents events_;
  // In the order they were enabled (swap-removed), which is the order the changed ones are
  // visited in.
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::vector<Rigidbody2D*> changedBodies_;
  std::vector<Collider2D*> changedColliders_;
  int64_t steps_ = 0;
};

}  // namespace platform

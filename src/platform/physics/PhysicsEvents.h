#pragma once
// Contact events of the world. Box2D reports contacts while it steps (and when fixtures or bodies
// go away); nothing may change the world then, so they are buffered here and handed to the
// behaviours of both objects once the step is over, where a callback may deactivate or pool a
// ball freely.
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/Collision2D.h"
#include "platform/physics/Pose2D.h"

namespace platform {

class Collider2D;

class PhysicsEvents final : public b2ContactListener, public b2ContactFilter {
 public:
  // Layers collide as the project's collision matrix says.
  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // Runs the callbacks of everything buffered so far, including events raised by the callbacks.
  void Deliver();
  // The collider is going away: its buffered events are dropped, there is nothing left to hand
  // over. Plain pointers and this, rather than a reference count per event.
  void Forget(const Collider2D& collider);

 private:
  struct Event {
    bool begin;
    bool trigger;
    Collider2D* a;  // null once forgotten
    Collider2D* b;
    glm::vec2 relativeVelocity{0.0f};  // of b relative to a
    glm::vec2 normal{0.0f};            // from a towards b
    std::array<glm::vec2, 2> points{};
    int pointCount = 0;
  };
  void Dispatch(const Event& event, bool sideA);

  std::vector<Event> queue_;
  using PairCount = std::pair<std::pair<uint64_t, uint64_t>, int>;
  // Where the count of a collider pair is, or would be inserted.
  std::vector<PairCount>::iterator Touching(const std::pair<uint64_t, uint64_t>& key);

  // Touching fixture pairs per collider pair, sorted by pair: a collider made of several pieces
  // (a concave polygon, an edge chain) enters once and exits once. A flat list, so that contacts
  // beginning and ending every step allocate nothing once it has grown.
  std::vector<PairCount> touching_;
};

}  // namespace platform

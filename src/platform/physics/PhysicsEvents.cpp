#include "platform/physics/PhysicsEvents.h"

#include <algorithm>

#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProjectSettings.h"

namespace platform {
namespace {

Collider2D* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

std::pair<uint64_t, uint64_t> PairKey(const Collider2D& a, const Collider2D& b) {
  auto x = a.GetInstanceID(), y = b.GetInstanceID();
  return x < y ? std::pair{x, y} : std::pair{y, x};
}

// Sends to every enabled behaviour of an active object; index loop because a callback may add
// components.
template <class Call>
void SendTo(GameObject& target, Call&& call) {
  for (size_t i = 0; i < target.components().size() && target.activeInHierarchy(); ++i) {
    Behaviour* behaviour = target.components()[i].get();
    if (behaviour->isActiveAndEnabled()) call(*behaviour);
  }
}

}  // namespace

bool PhysicsEvents::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  Collider2D* a = ColliderOf(fixtureA);
  Collider2D* b = ColliderOf(fixtureB);
  if (!a || !b) return true;
  // The layers as of the sync before this step, which refilters a collider whose layer changed.
  return ProjectSettings::Instance().CollisionEnabled(a->builtLayer_, b->builtLayer_);
}

void PhysicsEvents::BeginContact(b2Contact* contact) {
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  if (!a || !b) return;
  auto key = PairKey(*a, *b);
  auto it = Touching(key);
  if (it != touching_.end() && it->first == key) {
    ++it->second;
    return;
  }
  touching_.insert(it, {key, 1});
  Event event{true, contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor(), a, b};
  if (!event.trigger) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    event.normal = ToGlm(manifold.normal);
    event.pointCount = contact->GetManifold()->pointCount;
    for (int i = 0; i < event.pointCount; ++i) event.points[static_cast<size_t>(i)] = ToGlm(manifold.points[i]);
    event.relativeVelocity = ToGlm(contact->GetFixtureB()->GetBody()->GetLinearVelocity()) -
                             ToGlm(contact->GetFixtureA()->GetBody()->GetLinearVelocity());
  }
  queue_.push_back(event);
}

void PhysicsEvents::EndContact(b2Contact* contact) {
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  if (!a || !b) return;
  auto key = PairKey(*a, *b);
  auto it = Touching(key);
  if (it == touching_.end() || it->first != key || --it->second > 0) return;
  touching_.erase(it);
  queue_.push_back(Event{false, contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor(), a, b});
}

std::vector<PhysicsEvents::PairCount>::iterator PhysicsEvents::Touching(const std::pair<uint64_t, uint64_t>& key) {
  return std::lower_bound(touching_.begin(), touching_.end(), key,
                          [](const PairCount& entry, const auto& k) { return entry.first < k; });
}

void PhysicsEvents::Deliver() {
  // Callbacks that disable colliders end contacts, which appends exit events to this queue.
  for (size_t i = 0; i < queue_.size(); ++i) {
    // A copy: the queue may grow meanwhile. The queued entry tells whether both colliders are
    // still there, also after the first side's callbacks.
    Event event = queue_[i];
    auto bothAlive = [this, i] { return queue_[i].a && queue_[i].b; };
    if (!bothAlive()) continue;
    Dispatch(event, true);
    if (!bothAlive()) continue;
    Dispatch(event, false);
  }
  queue_.clear();
}

void PhysicsEvents::Forget(const Collider2D& collider) {
  for (Event& event : queue_)
    if (event.a == &collider || event.b == &collider) event.a = event.b = nullptr;
}

void PhysicsEvents::Dispatch(const Event& event, bool sideA) {
  Collider2D& self = sideA ? *event.a : *event.b;
  Collider2D& other = sideA ? *event.b : *event.a;
  // The collider's own object hears of it, and the object of the body it belongs to.
  GameObject* targets[2] = {&self.gameObject(), nullptr};
  if (Rigidbody2D* body = self.attachedRigidbody(); body && &body->gameObject() != targets[0])
    targets[1] = &body->gameObject();

  if (event.trigger) {
    for (GameObject* target : targets)
      if (target)
        SendTo(*target, [&](Behaviour& b) {
          if (event.begin) b.OnTriggerEnter2D(other);
          else b.OnTriggerExit2D(other);
        });
    return;
  }
  Collision2D collision(self, other, sideA ? event.relativeVelocity : -event.relativeVelocity);
  for (int i = 0; i < event.pointCount; ++i)
    collision.AddContact({event.points[static_cast<size_t>(i)], sideA ? -event.normal : event.normal});
  for (GameObject* target : targets)
    if (target)
      SendTo(*target, [&](Behaviour& b) {
        if (event.begin) b.OnCollisionEnter2D(collision);
        else b.OnCollisionExit2D(collision);
      });
}

}  // namespace platform

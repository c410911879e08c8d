#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace platform {
namespace {

// An infinite ray is cut at a length far beyond any board.
constexpr float kLongestRay = 1.0e5f;

}  // namespace

// Swap-remove keeps removal constant-time; pooled balls come and go all the time.
template <class T>
void Physics2D::Enlist(std::vector<T*>& list, std::vector<T*>& changed, T& item) {
  if (item.physicsIndex_ >= 0) return;
  item.physicsIndex_ = static_cast<int>(list.size());
  list.push_back(&item);
  item.transform().AddWatcher(item);
  MarkChanged(changed, item);
}

template <class T>
void Physics2D::Delist(std::vector<T*>& list, std::vector<T*>& changed, T& item) {
  if (item.physicsIndex_ < 0) return;
  Unmark(changed, item);
  item.transform().RemoveWatcher(item);
  auto index = static_cast<size_t>(item.physicsIndex_);
  list[index] = list.back();
  list[index]->physicsIndex_ = static_cast<int>(index);
  list.pop_back();
  item.physicsIndex_ = -1;
}

template <class T>
void Physics2D::MarkChanged(std::vector<T*>& changed, T& item) {
  if (item.physicsIndex_ < 0 || item.syncQueued_) return;
  item.syncQueued_ = true;
  changed.push_back(&item);
}

template <class T>
void Physics2D::Unmark(std::vector<T*>& changed, T& item) {
  if (!item.syncQueued_) return;
  std::erase(changed, &item);
  item.syncQueued_ = false;
}

// sync(item) brings one item up to date and says whether it may leave the list (it did not have
// to wait, and it read its transform, so the transform tells it of the next change).
template <class T, class Sync>
void Physics2D::SyncChanged(std::vector<T*>& changed, Sync&& sync) {
  // In the order of the full list, as a walk over every item would meet them: the order of
  // Box2D's calls shapes its results.
  std::sort(changed.begin(), changed.end(), [](T* a, T* b) { return a->physicsIndex_ < b->physicsIndex_; });
  size_t count = changed.size(), kept = 0;
  for (size_t i = 0; i < count; ++i) {
    T* item = changed[i];
    if (sync(*item)) item->syncQueued_ = false;
    else changed[kept++] = item;
  }
  // Items marked meanwhile were appended and stay for the next sync.
  changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(kept), changed.begin() + static_cast<std::ptrdiff_t>(count));
}

Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit2D::transform() const { return collider ? &collider->transform() : nullptr; }

Physics2D& Physics2D::Instance() {
  // Never destroyed: scenes torn down at exit still remove their bodies from it.
  static Physics2D* instance = new Physics2D();
  return *instance;
}

Physics2D::Physics2D() : world_(b2Vec2(0.0f, -9.81f)) {
  world_.SetContactListener(&events_);
  world_.SetContactFilter(&events_);
}

glm::vec2 Physics2D::gravity() { return ToGlm(Instance().world_.GetGravity()); }
void Physics2D::set_gravity(glm::vec2 value) { Instance().world_.SetGravity(ToB2(value)); }
int64_t Physics2D::stepCount() { return Instance().steps_; }

int Physics2D::touchingContactCount() {
  int touching = 0;
  for (b2Contact* c = Instance().world_.GetContactList(); c; c = c->GetNext()) touching += c->IsTouching() ? 1 : 0;
  return touching;
}

void Physics2D::Add(Rigidbody2D& body) { Enlist(bodies_, changedBodies_, body); }
void Physics2D::Remove(Rigidbody2D& body) { Delist(bodies_, changedBodies_, body); }
void Physics2D::Add(Collider2D& collider) { Enlist(colliders_, changedColliders_, collider); }

void Physics2D::Remove(Collider2D& collider) {
  collider.WatchFrame(nullptr);
  Delist(colliders_, changedColliders_, collider);
}

void Physics2D::MarkChanged(Rigidbody2D& body) { MarkChanged(changedBodies_, body); }
void Physics2D::MarkChanged(Collider2D& collider) { MarkChanged(changedColliders_, collider); }

void Physics2D::SyncTransforms(float dt) {
  assert(!world_.IsLocked() && "the physics world changed during its own step");
  // No user code runs here: nothing is enabled or disabled under the loops.
  SyncChanged(changedColliders_, [](Collider2D& collider) { return collider.Sync(); });
  SyncChanged(changedBodies_, [dt](Rigidbody2D& body) { return body.SyncToBody(dt); });
}

void Physics2D::FixedStep() {
  float dt = Time::fixedDeltaTime;
  SyncTransforms(dt);
  world_.Step(dt, velocityIterations, positionIterations);
  ++steps_;
  for (Rigidbody2D* body : bodies_) body->SyncFromBody();
  events_.Deliver();
}

Collider2D* Physics2D::OverlapPoint(glm::vec2 point, int layerMask) {
  Physics2D& physics = Instance();
  physics.SyncTransforms(0.0f);
  struct Query final : b2QueryCallback {
    b2Vec2 point;
    int mask;
    Collider2D* found = nullptr;
    bool ReportFixture(b2Fixture* fixture) override {
      auto* collider = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
      if (!collider || !LayerMask::Contains(mask, collider->gameObject().layer()) || !fixture->TestPoint(point))
        return true;
      found = collider;
      return false;
    }
  } query;
  query.point = ToB2(point);
  query.mask = layerMask;
  b2AABB box;
  box.lowerBound = query.point - b2Vec2(b2_epsilon, b2_epsilon);
  box.upperBound = query.point + b2Vec2(b2_epsilon, b2_epsilon);
  physics.world_.QueryAABB(&query, box);
  return query.found;
}

RaycastHit2D Physics2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, int layerMask) {
  RaycastHit2D hit;
  float length = glm::length(direction);
  if (!(length > 0.0f) || !(distance > 0.0f)) return hit;
  distance = std::min(distance, kLongestRay);
  Physics2D& physics = Instance();
  physics.SyncTransforms(0.0f);
  struct Cast final : b2RayCastCallback {
    int mask;
    RaycastHit2D* hit;
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      auto* collider = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
      if (!collider || !LayerMask::Contains(mask, collider->gameObject().layer())) return -1.0f;
      *hit = RaycastHit2D{collider, ToGlm(point), ToGlm(normal), 0.0f, fraction};
      return fraction;  // keep looking for anything nearer
    }
  } cast;
  cast.mask = layerMask;
  cast.hit = &hit;
  b2Vec2 from = ToB2(origin);
  b2Vec2 to = ToB2(origin + direction / length * distance);
  physics.world_.RayCast(&cast, from, to);
  if (hit) hit.distance = hit.fraction * distance;
  return hit;
}

}  // namespace platform

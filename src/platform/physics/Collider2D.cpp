#include "platform/physics/Collider2D.h"

#include <cassert>

#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"

namespace platform {

Collider2D::~Collider2D() { Release(); }

void Collider2D::Fields(FieldVisitor& v) {
  v.Field("isTrigger", isTrigger_);
  v.Field("offset", offset_);
  v.Struct("sharedMaterial", material_);
}

void Collider2D::set_isTrigger(bool value) {
  if (value == isTrigger_) return;
  isTrigger_ = value;
  MarkShapeDirty();
}

void Collider2D::set_offset(glm::vec2 value) {
  offset_ = value;
  MarkShapeDirty();
}

void Collider2D::MarkShapeDirty() {
  shapeDirty_ = true;
  Physics2D::Instance().MarkChanged(*this);
}

void Collider2D::MarkAttachDirty() {
  attachDirty_ = true;
  Physics2D::Instance().MarkChanged(*this);
}

void Collider2D::TransformChanged() {
  // A body writing its pose after the step carries the shapes on its own object along: they sit
  // where they were in its frame.
  if (attachedRigidbody_ && attachedRigidbody_->writingPose_ && &attachedRigidbody_->transform() == &transform())
    return;
  Physics2D::Instance().MarkChanged(*this);
}

void Collider2D::WatchFrame(Transform* frame) {
  if (frame == watchedFrame_) return;
  if (watchedFrame_) watchedFrame_->RemoveWatcher(*this);
  watchedFrame_ = frame;
  if (frame) frame->AddWatcher(*this);
}

void Collider2D::set_sharedMaterial(const PhysicsMaterial2D& value) {
  material_ = value;
  for (b2Fixture* fixture : fixtures_) {
    fixture->SetFriction(value.friction);
    fixture->SetRestitution(value.bounciness);
  }
}

bool Collider2D::OverlapPoint(glm::vec2 point) {
  Physics2D::Instance().SyncTransforms(0.0f);
  for (b2Fixture* fixture : fixtures_)
    if (fixture->GetBody()->IsEnabled() && fixture->TestPoint(ToB2(point))) return true;
  return false;
}

void Collider2D::OnEnable() {
  attachDirty_ = true;
  if (ownBody_) {
    ownPose_ = Pose2D::FromMatrix(transform().localToWorldMatrix());
    ownBody_->SetTransform(ToB2(ownPose_.position), ownPose_.angle);
    ownBody_->SetEnabled(true);
  }
  Physics2D::Instance().Add(*this);
}

void Collider2D::OnDisable() {
  Physics2D::Instance().Remove(*this);
  if (ownBody_) {
    ownBody_->SetEnabled(false);
    return;
  }
  // An object deactivated as a whole (a pooled ball) keeps its fixtures on its disabled body.
  if (attachedRigidbody_ && !attachedRigidbody_->gameObject().activeInHierarchy()) return;
  DestroyFixtures();
}

void Collider2D::OnDestroy() { Release(); }

void Collider2D::Release() {
  Physics2D& physics = Physics2D::Instance();
  physics.Remove(*this);
  DestroyFixtures();
  if (attachedRigidbody_) attachedRigidbody_->Detach(*this);
  attachedRigidbody_ = nullptr;
  ReleaseOwnBody();
  // After the fixtures: destroying them buffered the exits of their contacts.
  physics.events_.Forget(*this);
}

void Collider2D::BodyLost() {
  fixtures_.clear();
  attachedRigidbody_ = nullptr;
  WatchFrame(nullptr);
  shapeDirty_ = true;
  MarkAttachDirty();
}

Rigidbody2D* Collider2D::FindRigidbody() const { return gameObject().GetComponentInParent<Rigidbody2D>(); }

void Collider2D::Reattach() {
  attachDirty_ = false;
  Rigidbody2D* body = FindRigidbody();
  WatchFrame(body && &body->transform() != &transform() ? &body->transform() : nullptr);
  if (body == attachedRigidbody_ && (body || ownBody_)) return;
  DestroyFixtures();
  if (attachedRigidbody_) attachedRigidbody_->Detach(*this);
  attachedRigidbody_ = body;
  if (body) {
    ReleaseOwnBody();
    body->Attach(*this);
    return;
  }
  ownPose_ = Pose2D::FromMatrix(transform().localToWorldMatrix());
  b2BodyDef def;
  def.type = b2_staticBody;
  def.position = ToB2(ownPose_.position);
  def.angle = ownPose_.angle;
  ownBody_ = Physics2D::Instance().world().CreateBody(&def);
}

bool Collider2D::Sync() {
  if (attachDirty_) Reattach();
  b2Body* body = attachedRigidbody_ ? attachedRigidbody_->body() : ownBody_;
  if (!body) return false;  // waits for the rigidbody's first enable
  // The shapes sit in the frame of the body's transform: its own for a static collider.
  const Transform& own = transform();
  const Transform& frame = attachedRigidbody_ ? attachedRigidbody_->transform() : own;
  int layer = gameObject().layer();
  glm::mat4 world = own.localToWorldMatrix();
  if (ownBody_) {
    if (Pose2D pose = Pose2D::FromMatrix(world); !pose.Near(ownPose_)) {
      ownPose_ = pose;
      ownBody_->SetTransform(ToB2(pose.position), pose.angle);
    }
  }
  glm::mat3 toBody = RelativeAffine(frame.localToWorldMatrix(), world);
  if (shapeDirty_ || !NearlyEqual(toBody, builtToBody_)) Rebuild(*body, toBody);
  if (layer != builtLayer_) {
    builtLayer_ = layer;
    for (b2Fixture* fixture : fixtures_) fixture->Refilter();
  }
  // Both transforms were read above, so both tell of their next change; below an interface
  // rectangle nothing tells, and the collider looks again every time.
  return own.watchable() && frame.watchable();
}

void Collider2D::Rebuild(b2Body& body, const glm::mat3& toBody) {
  DestroyFixtures();
  buildBody_ = &body;
  glm::mat3 offset(1.0f);
  offset[2] = glm::vec3(offset_, 1.0f);
  CreateShapes(toBody * offset);
  buildBody_ = nullptr;
  builtToBody_ = toBody;
  builtLayer_ = gameObject().layer();
  shapeDirty_ = false;
}

void Collider2D::AddShape(const b2Shape& shape) {
  assert(buildBody_ && "AddShape outside CreateShapes");
  b2FixtureDef def;
  def.shape = &shape;
  def.friction = material_.friction;
  def.restitution = material_.bounciness;
  def.isSensor = isTrigger_;
  // Triggers weigh nothing; the body's mass is set from its solid colliders.
  def.density = isTrigger_ ? 0.0f : 1.0f;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  fixtures_.push_back(buildBody_->CreateFixture(&def));
  if (attachedRigidbody_) attachedRigidbody_->MarkMassDirty();
}

void Collider2D::DestroyFixtures() {
  // Ends the touching contacts, whose exit callbacks run after the next step.
  for (b2Fixture* fixture : fixtures_) fixture->GetBody()->DestroyFixture(fixture);
  if (!fixtures_.empty() && attachedRigidbody_) attachedRigidbody_->MarkMassDirty();
  fixtures_.clear();
  MarkShapeDirty();
}

void Collider2D::ReleaseOwnBody() {
  if (!ownBody_) return;
  DestroyFixtures();
  Physics2D::Instance().world().DestroyBody(ownBody_);
  ownBody_ = nullptr;
}

std::string Collider2D::ObjectPath() const {
  std::string path = gameObject().name();
  for (Transform* t = transform().parent(); t != nullptr; t = t->parent()) path = t->gameObject().name() + "/" + path;
  return path;
}

}  // namespace platform

#include "platform/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"

namespace platform {

PEGDROP_REGISTER_COMPONENT(Rigidbody2D);

namespace {

b2BodyType BodyTypeToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}

// Below this Box2D would quietly fall back to one kilogram.
constexpr float kMinimumMass = 1e-4f;

// A transform that moves further than this within one step jumped (a looping tween restarting, a
// reset): driving it by velocity would fling whatever it carries, so it is teleported instead.
constexpr float kLongestDrive = 1.0f;
constexpr float kWidestDriveTurn = glm::quarter_pi<float>();

}  // namespace

Rigidbody2D::~Rigidbody2D() { ReleaseBody(); }

void Rigidbody2D::Fields(FieldVisitor& v) {
  v.Field("bodyType", bodyType_);
  v.Field("simulated", simulated_);
  v.Field("mass", mass_);
  v.Field("drag", drag_);
  v.Field("angularDrag", angularDrag_);
  v.Field("gravityScale", gravityScale_);
  v.Field("freezeRotation", freezeRotation_);
  v.Field("sleepMode", sleepMode_);
}

void Rigidbody2D::OnEnable() {
  Pose2D pose = Pose2D::FromMatrix(transform().localToWorldMatrix());
  if (!body_) {
    CreateBody(pose);
  } else {
    body_->SetTransform(ToB2(pose.position), pose.angle);
    // Colliders switched off while the object was inactive kept their fixtures; drop them now.
    auto attached = attached_;
    for (Collider2D* collider : attached)
      if (!collider->isActiveAndEnabled()) collider->DestroyFixtures();
    body_->SetEnabled(simulated_);
    if (sleepMode_ == RigidbodySleepMode2D::StartAsleep) body_->SetAwake(false);
  }
  lastPose_ = pose;
  // Code usually places a pooled object right after activating it: the first sync jumps there.
  teleportNext_ = true;
  Physics2D::Instance().Add(*this);
}

void Rigidbody2D::OnDisable() {
  Physics2D::Instance().Remove(*this);
  if (!body_) return;
  // Ends the contacts, whose exit callbacks run after the next step.
  body_->SetEnabled(false);
  // A pooled ball starts at rest when it is used again.
  body_->SetLinearVelocity(b2Vec2_zero);
  body_->SetAngularVelocity(0.0f);
  pendingMove_.reset();
  drive_ = Drive::None;
}

void Rigidbody2D::OnDestroy() { ReleaseBody(); }

void Rigidbody2D::CreateBody(const Pose2D& pose) {
  b2BodyDef def;
  def.type = BodyTypeToB2(bodyType_);
  def.position = ToB2(pose.position);
  def.angle = pose.angle;
  def.linearVelocity = ToB2(velocity_);
  def.angularVelocity = freezeRotation_ ? 0.0f : angularVelocity_;
  def.linearDamping = drag_;
  def.angularDamping = angularDrag_;
  def.gravityScale = gravityScale_;
  def.fixedRotation = freezeRotation_;
  def.allowSleep = sleepMode_ != RigidbodySleepMode2D::NeverSleep;
  def.awake = sleepMode_ != RigidbodySleepMode2D::StartAsleep;
  def.enabled = simulated_;
  body_ = Physics2D::Instance().world().CreateBody(&def);
  massDirty_ = true;
  // Colliders here and below may have been static until now; they move onto this body.
  for (Collider2D* collider : gameObject().GetComponentsInChildren<Collider2D>(true)) collider->MarkAttachDirty();
}

void Rigidbody2D::ReleaseBody() {
  Physics2D::Instance().Remove(*this);
  if (!body_) return;
  for (Collider2D* collider : attached_) collider->BodyLost();
  attached_.clear();
  Physics2D::Instance().world().DestroyBody(body_);
  body_ = nullptr;
}

void Rigidbody2D::Attach(Collider2D& collider) {
  if (std::find(attached_.begin(), attached_.end(), &collider) == attached_.end()) attached_.push_back(&collider);
}

void Rigidbody2D::Detach(Collider2D& collider) { std::erase(attached_, &collider); }

void Rigidbody2D::TransformChanged() {
  if (!writingPose_) Physics2D::Instance().MarkChanged(*this);
}

void Rigidbody2D::MarkMassDirty() {
  massDirty_ = true;
  Physics2D::Instance().MarkChanged(*this);
}

void Rigidbody2D::ApplyMass() {
  massDirty_ = false;
  if (!body_ || bodyType_ != RigidbodyType2D::Dynamic) return;
  // Box2D derives mass from area; keep its centre and inertia shape but scale to the set mass.
  body_->ResetMassData();
  b2MassData data;
  body_->GetMassData(&data);
  float mass = std::max(mass_, kMinimumMass);
  if (data.mass > 0.0f) {
    data.I *= mass / data.mass;
  } else {
    data.center.SetZero();
    data.I = 0.0f;
  }
  data.mass = mass;
  body_->SetMassData(&data);
}

void Rigidbody2D::Teleport(const Pose2D& pose) {
  body_->SetTransform(ToB2(pose.position), pose.angle);
  lastPose_ = pose;
}

bool Rigidbody2D::SyncToBody(float dt) {
  // A body out of the world waits; it is teleported when it comes back.
  if (!body_ || !body_->IsEnabled()) return false;
  if (massDirty_) ApplyMass();
  const Transform& t = transform();
  Pose2D now = Pose2D::FromMatrix(t.localToWorldMatrix());
  if (teleportNext_) {
    teleportNext_ = false;
    Teleport(now);
  }
  bool moved = !now.Near(lastPose_);
  if (dt <= 0.0f) {
    // Between steps only jumps are taken; driven moves wait for the step.
    if (moved && bodyType_ != RigidbodyType2D::Kinematic) {
      Teleport(now);
      moved = false;
    }
    return !moved && !pendingMove_ && t.watchable();
  }
  // From here on the body takes the transform's pose, by this step's end at the latest.
  Pose2D target = now;
  if (pendingMove_) {
    target = {*pendingMove_, moved ? now.angle : body_->GetAngle()};
    drive_ = Drive::MovePosition;
    pendingMove_.reset();
  } else if (moved && bodyType_ == RigidbodyType2D::Kinematic && !IsJump(now)) {
    drive_ = Drive::FollowTransform;
  } else if (moved) {
    Teleport(now);
    return t.watchable();
  } else {
    return t.watchable();
  }
  // The velocity that covers the distance within this step; the body's own velocity returns after.
  savedVelocity_ = body_->GetLinearVelocity();
  savedAngularVelocity_ = body_->GetAngularVelocity();
  body_->SetLinearVelocity(ToB2((target.position - ToGlm(body_->GetPosition())) / dt));
  body_->SetAngularVelocity(AngleDelta(body_->GetAngle(), target.angle) / dt);
  lastPose_ = now;
  return t.watchable();
}

bool Rigidbody2D::IsJump(const Pose2D& target) const {
  return glm::distance(target.position, ToGlm(body_->GetPosition())) > kLongestDrive ||
         std::abs(AngleDelta(body_->GetAngle(), target.angle)) > kWidestDriveTurn;
}

void Rigidbody2D::SyncFromBody() {
  if (!body_ || !body_->IsEnabled()) return;
  Drive drive = drive_;
  if (drive != Drive::None) {
    drive_ = Drive::None;
    body_->SetLinearVelocity(savedVelocity_);
    body_->SetAngularVelocity(savedAngularVelocity_);
    // A transform that drove its body is where the body went.
    if (drive == Drive::FollowTransform) return;
  }
  if (bodyType_ == RigidbodyType2D::Static || !body_->IsAwake()) return;
  Pose2D pose = Pose2D::FromBody(*body_);
  if (!pose.Near(lastPose_)) WriteTransform(pose, lastPose_.angle);
}

void Rigidbody2D::WriteTransform(const Pose2D& pose, float transformAngle) {
  Transform& t = transform();
  // Both read before either is written: the world values are computed once per write.
  glm::vec3 position = t.position();
  glm::quat rotation = t.rotation();
  glm::vec3 moved(pose.position, position.z);
  // Turn about z only, keeping any tilt the picture has about x and y.
  float turn = AngleDelta(transformAngle, pose.angle);
  writingPose_ = true;
  if (turn != 0.0f)
    t.SetPositionAndRotation(moved, glm::normalize(glm::angleAxis(turn, glm::vec3(0.0f, 0.0f, 1.0f)) * rotation));
  else
    t.set_position(moved);
  writingPose_ = false;
  lastPose_ = pose;
  // Read back at once: the transform tells of its next change only once its values were read.
  t.localToWorldMatrix();
}

void Rigidbody2D::set_bodyType(RigidbodyType2D value) {
  bodyType_ = value;
  if (!body_) return;
  body_->SetType(BodyTypeToB2(value));
  MarkMassDirty();
}

void Rigidbody2D::set_simulated(bool value) {
  simulated_ = value;
  if (!body_ || !isActiveAndEnabled()) return;
  body_->SetEnabled(value);
  teleportNext_ = value;
  Physics2D::Instance().MarkChanged(*this);
}

void Rigidbody2D::set_gravityScale(float value) {
  gravityScale_ = value;
  if (body_) body_->SetGravityScale(value);
}

void Rigidbody2D::set_mass(float value) {
  mass_ = value;
  massDirty_ = true;
  if (body_) ApplyMass();
}

void Rigidbody2D::set_drag(float value) {
  drag_ = value;
  if (body_) body_->SetLinearDamping(value);
}

void Rigidbody2D::set_angularDrag(float value) {
  angularDrag_ = value;
  if (body_) body_->SetAngularDamping(value);
}

void Rigidbody2D::set_freezeRotation(bool value) {
  freezeRotation_ = value;
  if (!body_) return;
  body_->SetFixedRotation(value);
  ApplyMass();
}

void Rigidbody2D::set_sleepMode(RigidbodySleepMode2D value) {
  sleepMode_ = value;
  if (body_) body_->SetSleepingAllowed(value != RigidbodySleepMode2D::NeverSleep);
}

glm::vec2 Rigidbody2D::velocity() const { return body_ ? ToGlm(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::set_velocity(glm::vec2 value) {
  velocity_ = value;
  if (body_) body_->SetLinearVelocity(ToB2(value));
}

float Rigidbody2D::angularVelocity() const {
  return glm::degrees(body_ ? body_->GetAngularVelocity() : angularVelocity_);
}

void Rigidbody2D::set_angularVelocity(float degreesPerSecond) {
  // Box2D only stops torques on a fixed-rotation body; a frozen body does not turn at all.
  angularVelocity_ = freezeRotation_ ? 0.0f : glm::radians(degreesPerSecond);
  if (body_) body_->SetAngularVelocity(angularVelocity_);
}

glm::vec2 Rigidbody2D::position() const {
  return body_ ? ToGlm(body_->GetPosition()) : glm::vec2(transform().position());
}

void Rigidbody2D::set_position(glm::vec2 value) {
  if (!body_) return transform().set_position(glm::vec3(value, transform().position().z));
  Pose2D pose{value, body_->GetAngle()};
  body_->SetTransform(ToB2(pose.position), pose.angle);
  WriteTransform(pose, Pose2D::FromMatrix(transform().localToWorldMatrix()).angle);
}

float Rigidbody2D::rotation() const {
  return glm::degrees(body_ ? body_->GetAngle() : Pose2D::FromMatrix(transform().localToWorldMatrix()).angle);
}

void Rigidbody2D::set_rotation(float degrees) {
  if (!body_) return transform().set_eulerAngles(glm::vec3(0.0f, 0.0f, degrees));
  Pose2D pose{ToGlm(body_->GetPosition()), glm::radians(degrees)};
  body_->SetTransform(ToB2(pose.position), pose.angle);
  WriteTransform(pose, Pose2D::FromMatrix(transform().localToWorldMatrix()).angle);
}

void Rigidbody2D::MovePosition(glm::vec2 position) {
  pendingMove_ = position;
  Physics2D::Instance().MarkChanged(*this);
}

void Rigidbody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
  if (!body_ || bodyType_ != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulseToCenter(ToB2(force), true);
  else body_->ApplyForceToCenter(ToB2(force), true);
}

bool Rigidbody2D::IsSleeping() const { return body_ && !body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}

}  // namespace platform

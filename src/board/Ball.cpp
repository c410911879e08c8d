#include "board/Ball.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "board/BoardSound.h"
#include "board/GameSceneManager.h"
#include "core/ResourceManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collision2D.h"

void Ball::Init() {
  collider = GetComponent<platform::CircleCollider2D>();
  rigidbody = GetComponent<platform::Rigidbody2D>();
  ballBaseTransform = transform().Find("ball");
  symbolTransform = transform().Find("symbol");
  if (platform::Transform* t = transform().Find("symbol/s1")) s1 = &t->gameObject();
  if (platform::Transform* t = transform().Find("symbol/s2")) s2 = &t->gameObject();
}

void Ball::Reset() {
  restTime_ = 0;
  nudges_ = 0;
  faceKnown_ = false;
}

namespace {

const glm::quat kUpright(1.0f, 0.0f, 0.0f, 0.0f);

// The tilt about x and y of a rotation: glm::quat(glm::vec3(pitch, yaw, 0)) of its Euler angles,
// built from the cosines of the angles by half-angle identities instead of trigonometry.
glm::quat Tilt(const glm::quat& q) {
  // As glm::eulerAngles reads them: pitch = atan2(a, b), yaw = asin(c).
  float a = 2.0f * (q.y * q.z + q.w * q.x), b = q.w * q.w - q.x * q.x - q.y * q.y + q.z * q.z;
  float c = std::clamp(-2.0f * (q.x * q.z - q.w * q.y), -1.0f, 1.0f);
  float cosHalfPitch = 1.0f, sinHalfPitch = 0.0f;
  if (std::abs(a) < glm::epsilon<float>() && std::abs(b) < glm::epsilon<float>()) {
    // Looking straight along y, where glm takes pitch = 2 atan2(x, w).
    if (float half = std::hypot(q.x, q.w); half > 0.0f) {
      cosHalfPitch = q.w / half;
      sinHalfPitch = q.x / half;
    }
  } else {
    // Both within [-1, 1]: the plain root cannot overflow, and costs less than std::hypot.
    float cosPitch = b / std::sqrt(a * a + b * b);
    cosHalfPitch = std::sqrt(std::max(0.0f, (1.0f + cosPitch) / 2.0f));
    sinHalfPitch = std::copysign(std::sqrt(std::max(0.0f, (1.0f - cosPitch) / 2.0f)), a);
  }
  float cosYaw = std::sqrt(1.0f - c * c);
  float cosHalfYaw = std::sqrt((1.0f + cosYaw) / 2.0f);
  float sinHalfYaw = std::copysign(std::sqrt((1.0f - cosYaw) / 2.0f), c);
  return glm::quat(cosHalfPitch * cosHalfYaw, sinHalfPitch * cosHalfYaw, cosHalfPitch * sinHalfYaw,
                   -sinHalfPitch * sinHalfYaw);
}

// Whether Tilt(q) is within 90 degrees of upright: the test below for the identity back, without
// roots. |cos(pitch/2) cos(yaw/2)| >= cos(45 degrees) is (1 + cos pitch)(1 + cos yaw) >= 2; with
// cos pitch = b / sqrt(a^2 + b^2) and cos yaw = sqrt(1 - c^2), squared twice, that is b >= 0 and
// 4 (1 - c^2)(a^2 + 2 b^2)^2 >= a^4 (2 - c^2)^2. Looking straight along y, where
// cos(pitch/2)^2 = w^2 / (x^2 + w^2), it is w^4 (1 - c^2) >= x^4.
bool TiltWithinQuarterTurn(const glm::quat& q) {
  float a = 2.0f * (q.y * q.z + q.w * q.x), b = q.w * q.w - q.x * q.x - q.y * q.y + q.z * q.z;
  float c = std::clamp(-2.0f * (q.x * q.z - q.w * q.y), -1.0f, 1.0f);
  float cosYawSquared = 1.0f - c * c;
  if (std::abs(a) < glm::epsilon<float>() && std::abs(b) < glm::epsilon<float>()) {
    float w2 = q.w * q.w, x2 = q.x * q.x;
    return w2 * w2 * cosYawSquared >= x2 * x2;
  }
  if (b < 0.0f) return false;
  float a2 = a * a, left = a2 + 2.0f * b * b, right = 2.0f - c * c;
  return 4.0f * cosYawSquared * left * left >= a2 * a2 * right * right;
}

}  // namespace

bool Ball::ShowsFront(const glm::quat& symbolRotation, const glm::quat& back) {
  if (back == kUpright) return TiltWithinQuarterTurn(symbolRotation);
  // Within 90 degrees of the back's tilt: half the turn between them within 45.
  return std::abs(glm::dot(Tilt(symbolRotation), back)) >= glm::cos(glm::quarter_pi<float>());
}

void Ball::Update() {
  glm::vec2 velocity = rigidbody ? rigidbody->velocity() : glm::vec2(0.0f);
  // The picture's world rotation as its transform would compute it, without its world matrix:
  // that is computed anew after the turn back anyway.
  if (ballBaseTransform && transform().rotation() * ballBaseTransform->localRotation() != kUpright)
    ballBaseTransform->set_rotation(kUpright);
  RollSymbol(velocity);
  NudgeIfResting(velocity);
  if (transform().position().y < DOWN_MAX) QvGame::ResourceManager::Instance().ReturnObjectToPool(gameObject());
}

void Ball::RollSymbol(glm::vec2 velocity) {
  if (!symbolTransform) return;
  glm::vec3 axis = glm::cross(glm::vec3(velocity, 0.0f), glm::vec3(0.0f, 0.0f, -1.0f));
  // The axis is the velocity turned a quarter: one length serves both.
  float speed = glm::length(velocity);
  float angle = speed * platform::Time::deltaTime * -100.0f;
  if (speed > 1e-6f && angle != 0.0f) {
    glm::quat spin = glm::angleAxis(glm::radians(angle), glm::normalize(axis));
    symbolTransform->set_localRotation(glm::normalize(symbolTransform->localRotation() * spin));
  } else if (faceKnown_) {
    return;  // not turned: the same face shows
  }
  bool front = ShowsFront(symbolTransform->localRotation(), backQuaternion);
  // Only this ball switches its faces: they need no look while the same one shows.
  if (faceKnown_ && front == showsFront_) return;
  faceKnown_ = true;
  showsFront_ = front;
  if (s1 && s1->activeSelf() != front) s1->SetActive(front);
  if (s2 && s2->activeSelf() == front) s2->SetActive(!front);
}

void Ball::NudgeIfResting(glm::vec2 velocity) {
  if (!rigidbody || glm::length(velocity) >= kRestSpeed) {
    restTime_ = 0;
    return;
  }
  restTime_ += platform::Time::deltaTime;
  if (restTime_ < kRestTime) return;
  restTime_ = 0;
  ++nudges_;
  float side = platform::Random::Value() < 0.5f ? -1.0f : 1.0f;
  rigidbody->WakeUp();
  rigidbody->set_velocity({side * kNudgeSpeed, kNudgeSpeed * 0.5f});
}

void Ball::OnCollisionEnter2D(platform::Collision2D& collision) {
  if (!collision.collider().CompareTag(kObstacleTag)) return;
  GameSceneManager* scene = GameSceneManager::Instance();
  if (!scene || !scene->ballToneIsCanPlay) return;
  scene->ballToneIsCanPlay = false;
  BoardSound::PlayTone(kHitSound);
}

PEGDROP_REGISTER_COMPONENT(Ball);

#include "board/Ball.h"

#include <cmath>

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
}

void Ball::Update() {
  glm::vec2 velocity = rigidbody ? rigidbody->velocity() : glm::vec2(0.0f);
  if (ballBaseTransform) ballBaseTransform->set_rotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  RollSymbol(velocity);
  NudgeIfResting(velocity);
  if (transform().position().y < DOWN_MAX) QvGame::ResourceManager::Instance().ReturnObjectToPool(gameObject());
}

void Ball::RollSymbol(glm::vec2 velocity) {
  if (!symbolTransform) return;
  glm::vec3 axis = glm::cross(glm::vec3(velocity, 0.0f), glm::vec3(0.0f, 0.0f, -1.0f));
  float angle = glm::length(velocity) * platform::Time::deltaTime * -100.0f;
  if (glm::length(axis) > 1e-6f && angle != 0.0f) {
    glm::quat spin = glm::angleAxis(glm::radians(angle), glm::normalize(axis));
    symbolTransform->set_localRotation(glm::normalize(symbolTransform->localRotation() * spin));
  }
  // Only the tilt about x and y decides which face looks at the player.
  glm::vec3 euler = symbolTransform->localEulerAngles();
  glm::quat tilt(glm::radians(glm::vec3(euler.x, euler.y, 0.0f)));
  float between = glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(tilt, backQuaternion)))));
  bool front = between <= 90.0f;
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

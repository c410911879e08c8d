/*
 * Builds static ground and dynamic balls for the physics tests, and records the contacts they
 * report. A test attaches a recorder to an object, steps the engine through the fixture, then
 * reads the counters and the details of the latest call. Optional hooks let a test act from inside
 * an enter callback. Gravity is shared by the whole process, so the fixture puts it back after
 * each test.
 */
#pragma once
// A fresh engine with helpers that build the few bodies physics tests need, and a behaviour that
// records the contact callbacks it receives.
#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ProjectSettings.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/EngineFixture.h"

namespace physics_test {

using namespace platform;

class ContactRecorder final : public Behaviour {
 public:
  int triggerEnters = 0, triggerExits = 0, collisionEnters = 0, collisionExits = 0;
  Collider2D* lastOther = nullptr;
  glm::vec2 lastNormal{0.0f};
  glm::vec2 lastRelativeVelocity{0.0f};
  // Stays at -1 until the first callback arrives, so it cannot be mistaken for a real step count.
  int64_t stepAtLastCall = -1;
  std::function<void(Collider2D&)> onTriggerEnter;
  std::function<void(Collision2D&)> onCollisionEnter;

  void OnTriggerEnter2D(Collider2D& other) override {
    ++triggerEnters;
    Seen(other);
    // The hook runs last, after the counter and the last-seen fields are set. It may deactivate or
    // destroy objects, so nothing here should touch members after it.
    if (onTriggerEnter) onTriggerEnter(other);
  }
  void OnTriggerExit2D(Collider2D& other) override {
    ++triggerExits;
    Seen(other);
  }
  void OnCollisionEnter2D(Collision2D& collision) override {
    ++collisionEnters;
    Seen(collision.collider());
    lastRelativeVelocity = collision.relativeVelocity();
    // Without a contact point there is no normal to read, and lastNormal keeps its earlier value.
    if (collision.contactCount() > 0) lastNormal = collision.GetContact(0).normal;
    if (onCollisionEnter) onCollisionEnter(collision);
  }
  void OnCollisionExit2D(Collision2D& collision) override {
    ++collisionExits;
    Seen(collision.collider());
  }

 private:
  void Seen(Collider2D& other) {
    lastOther = &other;
    stepAtLastCall = Physics2D::stepCount();
  }
};

class PhysicsTest : public testing_support::EngineFixture {
 protected:
  // Gravity is static and outlives the scene. Without this reset a test that changes it would
  // alter the fall in those that run after it.
  void TearDown() override {
    EngineFixture::TearDown();
    Physics2D::set_gravity({0.0f, -9.81f});
  }

  static int Layer(const std::string& name) { return ProjectSettings::Instance().NameToLayer(name); }

  // A static box collider (no rigidbody) centred at `center`.
  static GameObject* MakeGround(glm::vec2 center, glm::vec2 size, const std::string& layer = "Default") {
    GameObject* go = GameObject::Create("ground");
    go->transform().set_position(glm::vec3(center, 0.0f));
    go->set_layer(Layer(layer));
    go->AddComponent<BoxCollider2D>()->set_size(size);
    return go;
  }

  static Rigidbody2D* MakeBall(glm::vec2 at, float radius = 0.25f, const std::string& layer = "Ball") {
    GameObject* go = GameObject::Create("ball");
    go->transform().set_position(glm::vec3(at, 0.0f));
    go->set_layer(Layer(layer));
    go->AddComponent<CircleCollider2D>()->set_radius(radius);
    auto* body = go->AddComponent<Rigidbody2D>();
    // Keeps a resting ball simulated, so tests that change the world under it see it react. A test
    // about sleeping has to set another mode.
    body->set_sleepMode(RigidbodySleepMode2D::NeverSleep);
    return body;
  }

  static glm::vec2 Position(const GameObject& go) { return glm::vec2(go.transform().position()); }
};

}  // namespace physics_test

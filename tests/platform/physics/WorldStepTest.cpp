// Stepping the world with the engine's fixed steps, and dynamic bodies writing their pose back.
#include <box2d/box2d.h>

#include <cmath>

#include "PhysicsTestScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace physics_test {
namespace {

TEST_F(PhysicsTest, BallDroppedOnStaticBoxLandsAndRests) {
  MakeGround({0.0f, 0.0f}, {10.0f, 1.0f});
  Rigidbody2D* ball = MakeBall({0.3f, 3.0f}, 0.25f);
  StepSeconds(3.0);
  // Box top at 0.5, radius 0.25; Box2D keeps a skin of about one linear slop.
  glm::vec2 at = Position(ball->gameObject());
  EXPECT_NEAR(at.y, 0.75f, 0.02f);
  EXPECT_NEAR(at.x, 0.3f, 0.01f);
  EXPECT_LT(glm::length(ball->velocity()), 0.05f);
  // Much tighter than the landing checks: physics and transform must hold the same pose, wherever
  // the ball came to rest.
  EXPECT_NEAR(ball->position().y, at.y, 1e-4f) << "transform and body agree";
}

// Box2D fills b2Profile from its b2Timer, so this holds only for a build whose timers return zero.
// The crowd of balls gives the step real work that a running clock would measure.
TEST(Box2DTimersTest, AWorldStepReadsNoClock) {
  b2World world(b2Vec2(0.0f, -9.81f));
  b2BodyDef groundDef;
  b2PolygonShape ground;
  ground.SetAsBox(20.0f, 0.5f);
  world.CreateBody(&groundDef)->CreateFixture(&ground, 0.0f);
  b2CircleShape ball;
  ball.m_radius = 0.2f;
  for (int i = 0; i < 100; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    // Five rows of twenty, one unit apart, so balls of radius 0.2 start clear of each other and of
    // the ground. Ball 47 starts at x = 7 - 10 = -3 and y = 1 + 2 = 3.
    def.position.Set(static_cast<float>(i % 20) - 10.0f, 1.0f + static_cast<float>(i / 20));
    world.CreateBody(&def)->CreateFixture(&ball, 1.0f);
  }
  float timed = 0;
  for (int i = 0; i < 50; ++i) {
    world.Step(0.02f, 8, 3);
    const b2Profile& profile = world.GetProfile();
    // Elapsed times are not negative, so a sum of exactly zero means that each of these fields was
    // zero in all fifty steps.
    timed += profile.step + profile.collide + profile.solve + profile.broadphase;
  }
  EXPECT_EQ(timed, 0.0f);
}

TEST_F(PhysicsTest, StepsFollowTheEngineFixedStep) {
  Rigidbody2D* ball = MakeBall({0.0f, 100.0f});
  // Drag would slow the fall and break the closed formula below.
  ball->set_drag(0.0f);
  // The test compares differences, so it does not depend on where the counter stands at the start.
  int64_t before = Physics2D::stepCount();
  int engineSteps = 0;
  // The first frame has no elapsed time; sixty more frames of 1/60 s make one second.
  for (int i = 0; i < 61; ++i) {
    Step();
    engineSteps += Engine::Instance().fixedStepsThisFrame();
  }
  int64_t steps = Physics2D::stepCount() - before;
  EXPECT_EQ(steps, 50);
  EXPECT_EQ(steps, engineSteps);
  // Semi-implicit Euler with dt = 0.02: after n steps the fall is g dt^2 n(n+1)/2.
  double dt = 0.02, n = static_cast<double>(steps);
  // With n = 50 this is 9.81 * 0.0004 * 1275 = 5.003, against 4.905 for the continuous g t^2 / 2.
  // The tolerance of 1e-3 tells the two apart.
  double expectedFall = 9.81 * dt * dt * n * (n + 1) / 2;
  EXPECT_NEAR(100.0 - ball->gameObject().transform().position().y, expectedFall, 1e-3);
  EXPECT_NEAR(ball->velocity().y, -9.81 * dt * n, 1e-3);
}

TEST_F(PhysicsTest, FiftyFramesMakeAsManyStepsAsTheirElapsedTime) {
  int64_t before = Physics2D::stepCount();
  MakeBall({0.0f, 0.0f});
  Step(50);
  // 49 intervals of 1/60 s are 0.8167 s: 40 whole steps of 0.02 s.
  EXPECT_EQ(Physics2D::stepCount() - before, 40);
}

TEST_F(PhysicsTest, TimeScaleZeroFreezesTheWorld) {
  Rigidbody2D* ball = MakeBall({0.0f, 5.0f});
  Step(10);
  glm::vec2 frozenAt = Position(ball->gameObject());
  int64_t steps = Physics2D::stepCount();
  Time::timeScale = 0.0f;
  Step(30);
  EXPECT_EQ(Physics2D::stepCount(), steps);
  // Exact equality is right here: with no step run, nothing may write the pose, not even a
  // rounding change.
  EXPECT_EQ(Position(ball->gameObject()), frozenAt);
  // timeScale is shared by the whole engine, so it is set back before the world is expected to
  // move again.
  Time::timeScale = 1.0f;
  Step(10);
  EXPECT_GT(Physics2D::stepCount(), steps);
  EXPECT_LT(Position(ball->gameObject()).y, frozenAt.y);
}

TEST_F(PhysicsTest, GravityIsSettable) {
  EXPECT_EQ(Physics2D::gravity(), glm::vec2(0.0f, -9.81f));
  Physics2D::set_gravity({2.0f, 0.0f});
  Rigidbody2D* ball = MakeBall({0.0f, 0.0f});
  StepSeconds(0.5);
  // Half a second at 2 units/s^2 gives a speed of about 1, so the bound of 0.5 leaves ample room.
  EXPECT_GT(ball->velocity().x, 0.5f);
  EXPECT_NEAR(ball->velocity().y, 0.0f, 1e-6f);
}

TEST_F(PhysicsTest, RotationAboutZIsWrittenToTheTransformUnlessFrozen) {
  for (bool frozen : {false, true}) {
    SCOPED_TRACE(frozen ? "frozen" : "free");
    Rigidbody2D* body = MakeBall({0.0f, 0.0f});
    body->set_gravityScale(0.0f);
    body->set_angularDrag(0.0f);
    body->set_freezeRotation(frozen);
    // Degrees per second: after one second a free body stands at 90 degrees and a frozen one still
    // at 0.
    body->set_angularVelocity(90.0f);
    Step(61);  // one second
    float z = body->gameObject().transform().eulerAngles().z;
    EXPECT_NEAR(z, frozen ? 0.0f : 90.0f, 0.5f);
    EXPECT_NEAR(body->rotation(), frozen ? 0.0f : 90.0f, 0.5f);
  }
}

TEST_F(PhysicsTest, MassIsTheSetMassWhateverTheColliderSize) {
  Rigidbody2D* body = MakeBall({0.0f, 0.0f}, 2.0f);
  body->set_gravityScale(0.0f);
  body->set_mass(4.0f);
  Step();
  // An impulse changes the velocity at once, with no further step: 2 / 4 = 0.5. A mass taken from
  // the area of a circle of radius 2 at density 1 would be about 12.6 and give only 0.16.
  body->AddForce({2.0f, 0.0f}, ForceMode2D::Impulse);
  EXPECT_NEAR(body->velocity().x, 0.5f, 1e-5f);
}

TEST_F(PhysicsTest, OnlyBodiesAllowedToSleepFallAsleep) {
  MakeGround({0.0f, 0.0f}, {10.0f, 1.0f});
  // This ball keeps the sleep mode MakeBall() gave it. The two balls stand four units apart
  // because Box2D puts touching dynamic bodies to sleep only as a group, and a restless one would
  // keep the other awake.
  Rigidbody2D* restless = MakeBall({-2.0f, 1.0f});
  Rigidbody2D* sleepy = MakeBall({2.0f, 1.0f});
  sleepy->set_sleepMode(RigidbodySleepMode2D::StartAwake);
  StepSeconds(3.0);
  EXPECT_FALSE(restless->IsSleeping());
  EXPECT_TRUE(sleepy->IsSleeping());
}

TEST_F(PhysicsTest, MovingADynamicBodysTransformTeleportsItAndKeepsItsVelocity) {
  Rigidbody2D* ball = MakeBall({0.0f, 0.0f});
  ball->set_gravityScale(0.0f);
  ball->set_velocity({1.0f, 0.0f});
  Step(5);
  // Written between frames, so the next step has to take the pose over into the body instead of
  // overwriting it.
  ball->gameObject().transform().set_position({-3.0f, 4.0f, 0.0f});
  Step(2);
  // Two frames last 0.033 s, at most two fixed steps. At 1 unit/s the ball drifts no more than
  // 0.04 from its new place, which the tolerance of 0.05 allows.
  EXPECT_NEAR(ball->position().x, -3.0f, 0.05f);
  EXPECT_NEAR(ball->position().y, 4.0f, 1e-4f);
  EXPECT_NEAR(ball->velocity().x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace physics_test

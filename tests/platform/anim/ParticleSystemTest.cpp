/*
 * Checks how a particle system emits, moves, ages and stops. The fixture's system starts by
 * itself, so it is stopped and cleared, and its rate and looping are switched off; a test then
 * sets the bursts or rate it needs and calls Play. Frames are stepped by hand, and the live
 * particles are read afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;
using testing_support::EngineFixture;

class ParticleSystemTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Keeps values picked from a range, such as start speeds, the same from run to run.
    Random::Seed(7);
    Step();
    GameObject* go = GameObject::Create("effect");
    go->transform().set_position({1, 2, 0});
    system = go->AddComponent<ParticleSystem>();  // playing on awake, with the defaults
    system->Stop(true);
    system->emissionRate = 0;
    system->looping = false;
    system->duration = 1;
    system->startLifetime = {0.5f, 0.5f};
  }
  ParticleSystem* system = nullptr;
};

TEST_F(ParticleSystemTest, ABurstEmitsItsCountAndTheParticlesDieAfterTheirLifetime) {
  system->bursts = {{0, 12}};
  system->Play();
  Step();
  EXPECT_EQ(system->particleCount(), 12);
  // The emitter's own position, so particles are held in world space.
  for (const Particle& p : system->particles()) EXPECT_EQ(p.position, glm::vec3(1, 2, 0));
  // With a lifetime of 0.5 s all particles live at 0.45 s and none at 0.55 s; at 1.05 s the cycle
  // has ended as well.
  StepSeconds(0.45);
  EXPECT_EQ(system->particleCount(), 12);
  StepSeconds(0.1);
  EXPECT_EQ(system->particleCount(), 0);
  EXPECT_TRUE(system->isPlaying()) << "the one-second cycle is still running";
  StepSeconds(0.5);
  EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleSystemTest, TheRateEmitsEvenlyOverTheCycleAndLoopingRepeatsBursts) {
  system->emissionRate = 20;
  // Longer than either run below, so no particle dies and the live count equals the number
  // emitted.
  system->startLifetime = {5, 5};
  system->Play();
  StepSeconds(1.2);
  EXPECT_EQ(system->particleCount(), 20) << "one cycle of 20 per second, then no more";
  EXPECT_FALSE(system->isEmitting());

  system->Stop(true);
  system->emissionRate = 0;
  system->looping = true;
  system->bursts = {{0, 3}, {0.5f, 2}};
  system->Play();
  // The extra 0.05 s lets the burst at the start of the third cycle happen.
  StepSeconds(2.05);  // cycles starting at 0, 1 and 2 s
  EXPECT_EQ(system->particleCount(), 3 + 2 + 3 + 2 + 3);
}

TEST_F(ParticleSystemTest, ParticlesLeaveInsideTheConeAndFallWithGravity) {
  system->bursts = {{0, 50}};
  system->direction = {0, 1, 0};
  system->coneAngle = 20;
  system->startSpeed = {3, 4};
  system->gravityModifier = 1;
  system->startLifetime = {2, 2};
  system->Play();
  // Checked in the step of emission, because gravity changes both angle and speed from then on.
  Step();
  for (const Particle& p : system->particles()) {
    float angle = glm::degrees(std::atan2(std::abs(p.velocity.x), p.velocity.y));
    EXPECT_LE(angle, 20.01f);
    EXPECT_GE(glm::length(p.velocity), 3.0f);
    EXPECT_LE(glm::length(p.velocity), 4.0f);
  }
  // The 2 s lifetime keeps the particles alive here; with none left the loop would check nothing.
  StepSeconds(1);
  for (const Particle& p : system->particles()) EXPECT_LT(p.velocity.y, 0) << "gravity has turned them round";
}

TEST_F(ParticleSystemTest, ColourAndSizeFollowTheirCurvesOverLife) {
  system->bursts = {{0, 1}};
  system->startLifetime = {1, 1};
  system->startSize = {0.4f, 0.4f};
  system->startColor = {1, 0.5f, 0, 1};
  system->colorOverLifetime = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
  system->sizeOverLifetime = {{0, 1}, {1, 2}};
  system->duration = 2;
  system->Play();
  Step();
  StepSeconds(0.5);
  ASSERT_EQ(system->particleCount(), 1);
  // The curves multiply the start values: half way through life alpha is 1 x 0.5, green stays 0.5
  // x 1 and size is 0.4 x 1.5 = 0.6.
  const Particle& p = system->particles()[0];
  EXPECT_NEAR(p.age, 0.5f, 0.02f);
  EXPECT_NEAR(p.color.a, 0.5f, 0.02f);
  EXPECT_FLOAT_EQ(p.color.g, 0.5f);
  EXPECT_NEAR(p.size, 0.6f, 0.01f);
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOnUnlessCleared) {
  system->emissionRate = 30;
  system->startLifetime = {1, 1};
  system->looping = true;
  system->Play();
  // About 15 are emitted in this time, and none has reached its one-second lifetime.
  StepSeconds(0.5);
  int alive = system->particleCount();
  EXPECT_GT(alive, 10);
  system->Stop();
  EXPECT_FALSE(system->isPlaying());
  Step();
  EXPECT_LE(system->particleCount(), alive) << "no new ones";
  EXPECT_TRUE(system->IsAlive());
  system->Stop(true);
  EXPECT_EQ(system->particleCount(), 0);
}

}  // namespace

/*
 * Draws a single motionless particle into an offscreen target and reads pixels back to check its
 * place and colour. The screen size is shared state, so the fixture saves it before setting it to
 * the target's size and restores it afterwards. An engine step must emit the particle before the
 * frame is rendered.
 */
#include <gtest/gtest.h>

#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;

// A 100 x 100 target showing 10 world units across: 10 pixels a unit, the origin in the middle.
class ParticleRenderTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    savedWidth = Screen::width;
    savedHeight = Screen::height;
    Screen::width = Screen::height = 100;
    renderer = Renderer::CreateOffscreen(100, 100);
    ASSERT_TRUE(renderer);
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->set_tag("MainCamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    // Half the height of the view, so 5 shows 10 units.
    camera->orthographicSize = 5;
    camera->backgroundColor = {0, 0, 0, 1};
    cameraObject->transform().set_position({0, 0, -10});
    Step();
  }
  void TearDown() override {
    renderer.reset();
    Screen::width = savedWidth;
    Screen::height = savedHeight;
    EngineFixture::TearDown();
  }
  std::unique_ptr<Renderer> renderer;
  int savedWidth = 0, savedHeight = 0;
};

TEST_F(ParticleRenderTest, WorldParticlesAreDrawnAtTheirPositionsInTheirColour) {
  GameObject* effect = GameObject::Create("sparks");
  effect->transform().set_position({2, 3, 0});
  auto* system = effect->AddComponent<ParticleSystem>();
  // Cleared first, so that the burst of one at time 0 is the only emission.
  system->Stop(true);
  system->emissionRate = 0;
  system->startSpeed = {0, 0};
  system->startSize = {2, 2};
  system->startColor = {1, 0.5f, 0, 1};
  system->bursts = {{0, 1}};
  system->Play();
  Step();
  ASSERT_EQ(system->particleCount(), 1);
  renderer->RenderFrame();
  // World (2, 3) is pixel (70, 20) from the top left; the particle is 20 pixels wide.
  glm::u8vec4 inside = renderer->ReadPixel(70, 20);
  EXPECT_EQ(inside.r, 255);
  // Half of 255 is 127.5, so rounding either way passes.
  EXPECT_NEAR(inside.g, 128, 2);
  EXPECT_EQ(inside.b, 0);
  // This pixel is world (-1, -1), while the particle covers x from 1 to 3 and y from 2 to 4.
  EXPECT_EQ(renderer->ReadPixel(40, 60), glm::u8vec4(0, 0, 0, 255)) << "nothing elsewhere";
}

}  // namespace

/*
 * Exercises the widgets that fit the world, canvases and backgrounds to a screen, together with
 * the camera controller. A typical test picks a pixel size, builds the objects from JSON, lets a
 * frame run so that the components do their work, and then compares sizes and positions with
 * figures worked out from the aspect ratio. The screen size has to be set before the objects are
 * built. The last two tests set none and rely on the fixture starting at the 1080 x 1920 design
 * proportions.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/ui/CanvasScaler.h"
#include "widgets/BackGroundManager.h"
#include "widgets/CameraMove.h"
#include "WidgetFixture.h"
#include "widgets/WorldBgScaler.h"

using nlohmann::json;

namespace {

class ScreenFittingTest : public WidgetFixture {};

// The expected figures follow from keeping 10.8 units of width in view: half of that times 2340 /
// 1080 gives an orthographic size of 11.7. That is 2.1 more than the design size of 9.6, which is
// dis. With no posOffset given, the background rises by only 0.33 of it, 0.693.
TEST_F(ScreenFittingTest, WorldBackgroundOnATallScreen) {
  SetScreen(1080, 2340);
  platform::GameObject* camera = MainCamera();
  platform::GameObject* bg = Build({{"name", "bg"}, {"components", {{{"type", "WorldBgScaler"}, {"isUp", true}}}}});
  Step();
  auto* scaler = bg->GetComponent<WorldBgScaler>();
  EXPECT_FLOAT_EQ(scaler->scaleX, 1);
  EXPECT_NEAR(scaler->dis, 2.1f, 1e-5);
  EXPECT_NEAR(camera->GetComponent<platform::Camera>()->orthographicSize, 11.7f, 1e-5);
  glm::vec3 p = bg->transform().localPosition();
  EXPECT_NEAR(p.y, 0.693f, 1e-5);
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(bg->transform().localScale(), glm::vec3(1));
}

// The camera shows the design width whatever the pixel count; the world under the scaler keeps
// its size (the board's physics with it) and, lifted by the whole room gained, keeps its design
// distance from the top of the screen.
TEST_F(ScreenFittingTest, WorldKeepsItsSizeAndTopOnEveryTallScreen) {
  struct Case { int width, height; float size; };
  const Case cases[] = {{1080, 2340, 11.7f}, {720, 1600, 12.0f}, {1440, 3200, 12.0f}, {1080, 2520, 12.6f}};
  for (const Case& c : cases) {
    SetScreen(c.width, c.height);
    platform::GameObject* camera = MainCamera(9.6f);
    platform::GameObject* world =
        Build({{"name", "World"}, {"components", {{{"type", "WorldBgScaler"}, {"isUp", true}, {"posOffset", 1}}}}});
    Step();
    float size = camera->GetComponent<platform::Camera>()->orthographicSize;
    EXPECT_NEAR(size, c.size, 1e-4) << c.width << "x" << c.height;
    // Twice the orthographic size is the visible height, and the aspect ratio turns it into the
    // width: 2 * 11.7 * 1080 / 2340 = 10.8.
    EXPECT_NEAR(2 * size * c.width / c.height, 10.8f, 1e-4) << c.width << "x" << c.height;
    EXPECT_EQ(world->transform().localScale(), glm::vec3(1)) << c.width << "x" << c.height;
    // The camera's top edge minus the lift: with posOffset 1 the world rises by all of dis, so
    // 11.7 - 2.1 = 9.6 on the first screen and 12 - 2.4 = 9.6 on the next two.
    EXPECT_NEAR(size - world->transform().localPosition().y, 9.6f, 1e-4) << c.width << "x" << c.height;
    // Each case needs a camera and a world of its own, so the old pair is destroyed and a frame
    // run before the screen changes again.
    platform::Object::Destroy(camera);
    platform::Object::Destroy(world);
    Step();
  }
}

// The camera size of 5 and the shifted, doubled background differ from both the design values and
// the defaults, so a scaler that fitted or reset anything here would show up.
TEST_F(ScreenFittingTest, WorldBackgroundIsLeftAloneOnDesignAndWiderScreens) {
  for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1200, 1600}}) {
    SetScreen(w, h);
    platform::GameObject* camera = MainCamera(5);
    platform::GameObject* bg = Build({{"name", "bg"},
                                      {"transform", {{"localPosition", {1, 2, 0}}, {"localScale", {2, 2, 1}}}},
                                      {"components", {{{"type", "WorldBgScaler"}, {"isDown", true}}}}});
    Step();
    EXPECT_EQ(camera->GetComponent<platform::Camera>()->orthographicSize, 5) << w << "x" << h;
    EXPECT_EQ(bg->transform().localPosition(), glm::vec3(1, 2, 0));
    EXPECT_EQ(bg->transform().localScale(), glm::vec3(2, 2, 1));
    platform::Object::Destroy(camera);
    platform::Object::Destroy(bg);
    Step();
  }
}

TEST_F(ScreenFittingTest, AutoScalerPicksByAspect) {
  // Width over height is 0.45, 0.5625 and 0.75 in turn, which selects thin, middle and fat.
  const std::tuple<int, int, float> cases[] = {{720, 1600, 0.5f}, {1080, 1920, 0.8f}, {1200, 1600, 1.2f}};
  for (auto [w, h, expected] : cases) {
    SetScreen(w, h);
    platform::GameObject* go =
        Build({{"components", {{{"type", "AutoScaler"}, {"thin", 0.5}, {"middle", 0.8}, {"fat", 1.2}}}}});
    Step();
    EXPECT_EQ(go->transform().localScale(), glm::vec3(expected)) << w << "x" << h;
  }
}

TEST_F(ScreenFittingTest, ScreenAdaptationSetsTheMatch) {
  const std::tuple<int, int, float> cases[] = {{1080, 2340, 0.25f}, {1080, 1920, 0.5f}, {1536, 2048, 0.75f}};
  for (auto [w, h, expected] : cases) {
    SetScreen(w, h);
    platform::GameObject* canvas = Build({{"rect", json::object()},
                                          {"components",
                                           {{{"type", "Canvas"}},
                                            {{"type", "CanvasScaler"}, {"referenceResolution", {1080, 1920}}},
                                            {{"type", "ScreenAdaptation"}, {"thin", 0.25}, {"middle", 0.5}, {"fat", 0.75}}}}});
    // No frame is stepped after Build, so the match must already be set when Build returns.
    EXPECT_EQ(canvas->GetComponent<platform::CanvasScaler>()->matchWidthOrHeight, expected) << w << "x" << h;
  }
}

TEST_F(ScreenFittingTest, BackgroundImageCoversTheCanvas) {
  const std::tuple<int, int, float, float> cases[] = {
      {1080, 2400, 0, 1.25f},  // match width: the canvas is 1080 x 2400
      {1080, 2400, 1, 1.0f},   // match height: 864 x 1920
      {1080, 1920, 0.5f, 1.0f},
  };
  for (auto [w, h, match, expected] : cases) {
    SetScreen(w, h);
    platform::GameObject* canvas = Build(
        {{"rect", json::object()},
         {"components",
          {{{"type", "Canvas"}}, {{"type", "CanvasScaler"}, {"referenceResolution", {1080, 1920}}, {"matchWidthOrHeight", match}}}},
         {"children",
          {{{"name", "bg"}, {"rect", {{"sizeDelta", {1080, 1920}}}}, {"components", {{{"type", "Image"}}, {{"type", "BgScaler"}}}}}}}});
    Step();
    // The image grows by the larger of the two canvas-to-image ratios. At match 0 that is 2400 /
    // 1920 = 1.25; at match 1 the width ratio is 864 / 1080 = 0.8, but the height still needs 1.
    EXPECT_NEAR(canvas->transform().Find("bg")->localScale().x, expected, 1e-5) << w << "x" << h << " match " << match;
    EXPECT_EQ(canvas->transform().Find("bg")->localScale().z, 1);
  }
}

TEST_F(ScreenFittingTest, BackgroundLayersCycleAcrossTheScreen) {
  MainCamera(5);  // 10 units high, 5.625 wide on the design screen
  platform::GameObject* manager = Build(
      {{"name", "bgManager"},
       {"components",
        {{{"type", "BackGroundManager"},
          {"movingObjectList",
           {{{"transformList", {"left"}}, {"moveDirection", "Left"}, {"moveVelocityFractor", 6}},
            {{"transformList", {"up"}}, {"moveDirection", "Up"}, {"boundExtra", 1}, {"moveVelocityFractor", 6}}}}}}},
       {"children",
        {{{"name", "left"}, {"transform", {{"localPosition", {-7.7, 1, 3}}}}},
         {{"name", "up"}, {"transform", {{"localPosition", {0.5, 5.85, 0}}}}}}}});
  Step();
  auto* background = BackGroundManager::Instance();
  ASSERT_EQ(background, manager->GetComponent<BackGroundManager>());
  // The bound is half the screen across the direction of travel plus an extra: 5 * 0.5625 = 2.8125
  // wide plus 5 here, and 5 high plus the boundExtra of 1 for the layer moving up.
  EXPECT_FLOAT_EQ(background->movingObjectList[0].maxShift, 2.8125f + 5);
  EXPECT_FLOAT_EQ(background->movingObjectList[1].minShift, -6.0f);
  Step(2);  // 6 units a second: past the bounds within two frames
  glm::vec3 left = manager->transform().Find("left")->position();
  // Starting at -7.7, the layer passes -7.8125 and comes back in at the opposite bound. Its y is
  // kept, while its z goes from 3 to 0.
  EXPECT_FLOAT_EQ(left.x, 7.8125f);
  EXPECT_FLOAT_EQ(left.y, 1);
  EXPECT_EQ(left.z, 0);
  glm::vec3 up = manager->transform().Find("up")->position();
  EXPECT_FLOAT_EQ(up.y, -6.0f);
  Step();
  // The layer goes on moving left after the wrap instead of sticking at the bound.
  EXPECT_LT(manager->transform().Find("left")->position().x, 7.8125f);
}

TEST_F(ScreenFittingTest, CameraMoveMeasuresAndRecordsModes) {
  platform::GameObject* camera = MainCamera(5);
  camera->transform().set_position({2, 0, -10});
  auto* move = camera->AddComponent<CameraMove>();
  move->smallShakeSettings.shakeTime = 0.5f;
  EXPECT_EQ(CameraMove::Instance(), move);
  // The size is 3.9 as soon as the component is added, whatever the camera was created with. The
  // measurements below build on it: 7.8 units high and 7.8 * 0.5625 = 4.3875 wide.
  EXPECT_FLOAT_EQ(camera->GetComponent<platform::Camera>()->orthographicSize, 3.9f);
  EXPECT_FLOAT_EQ(move->ScreenHeightInWorld(), 7.8f);
  EXPECT_FLOAT_EQ(move->ScreenWidthInWorld(), 7.8f * 0.5625f);
  // The left edge of the view, half a width from the camera's x of 2, moved in by 0.5: about
  // 0.306.
  EXPECT_FLOAT_EQ(move->ScreenLimitation().x, 2 - 7.8f * 0.5625f / 2 + 0.5f);
  EXPECT_FLOAT_EQ(move->OrthFractor(), 1920.0f / 1080.0f * 0.5f);
  EXPECT_EQ(move->CameraDistance(), -10);

  platform::GameObject* ball = platform::GameObject::Create("ball");
  platform::Time::timeScale = 0.5f;
  move->SetCameraMode(CameraMode::Zoom, &ball->transform());
  EXPECT_EQ(move->CameraMode(), CameraMode::Zoom);
  // At half speed 1.9 seconds make 0.95 of game time, so the zoom is still on; the next 0.2 bring
  // it to 1.05. Ending the zoom also puts the time scale back to 1 and leaves the ball as the
  // target.
  StepSeconds(1.9);  // one second of game time at half speed
  EXPECT_EQ(move->CameraMode(), CameraMode::Zoom);
  StepSeconds(0.2);
  EXPECT_EQ(move->CameraMode(), CameraMode::FollowTarget);
  EXPECT_EQ(platform::Time::timeScale, 1);
  EXPECT_EQ(move->Target(), &ball->transform());

  move->SetOrthSize(0.5f);
  EXPECT_FLOAT_EQ(move->WantedOrthSize(), 3.9f);  // 2.45 clamped up
  move->SetOrthSize(0.9f);
  // The argument is a factor on 4.9, so 0.9 gives 4.41, which is above the lower limit of 3.9 and
  // is kept.
  EXPECT_FLOAT_EQ(move->WantedOrthSize(), 4.41f);
  move->SetCameraSmallShake();
  EXPECT_EQ(move->CameraMode(), CameraMode::Shake);
  EXPECT_EQ(move->ShakeOrigin(), glm::vec3(2, 0, -10));
  EXPECT_EQ(move->ShakeTimeLeft(), 0.5f);
  move->SetOrthSize(1);  // only while following
  EXPECT_FLOAT_EQ(move->WantedOrthSize(), 4.41f);
  StepSeconds(0.55);
  EXPECT_EQ(move->CameraMode(), CameraMode::FollowTarget);
  // The end of the shake returns the wanted size to 3.9, not to the 4.41 in force when it began.
  EXPECT_FLOAT_EQ(move->WantedOrthSize(), 3.9f);
}

}  // namespace

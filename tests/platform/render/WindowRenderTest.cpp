/*
 * Draws a red image stretched over a tall canvas into an in-memory window, saves the window as a
 * PNG and samples its pixels to find where the picture ends and the bars begin.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/render/Renderer.h"
#include "platform/ui/UiTestScene.h"

namespace render_test {
namespace {

using namespace platform;

class WindowRenderTest : public ui_test::UiTestScene {
 protected:
  void SetUp() override {
    UiTestScene::SetUp();
    // No display here: SDL's dummy video driver gives a real window surface in memory.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video driver: " << SDL_GetError();
  }
  void TearDown() override {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    UiTestScene::TearDown();
  }
};

glm::u8vec4 PixelOf(SDL_Surface* s, int x, int y) {
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  // The pitch is in bytes and a pixel takes four, so y * pitch / 4 is the index of the row's first
  // pixel even when rows are padded.
  Uint32 value = static_cast<const Uint32*>(argb->pixels)[y * argb->pitch / 4 + x];
  Uint8 r, g, b, a;
  SDL_GetRGBA(value, argb->format, &r, &g, &b, &a);
  SDL_FreeSurface(argb);
  return {r, g, b, a};
}

TEST_F(WindowRenderTest, TallScreenIsLetterboxedInTheWindow) {
  SetScreen(1080, 2340);
  auto renderer = Renderer::CreateWindow("test", 540, 960, 1080, 2340);
  ASSERT_TRUE(renderer);
  GameObject* canvas = MakeCanvas();
  Image* red = MakeImage(canvas, "red", {0, 0}, {0, 0}, {1, 0, 0, 1});
  red->rectTransform().anchorMin = {0, 0};
  red->rectTransform().anchorMax = {1, 1};
  auto file = assets / "window.png";
  ASSERT_TRUE(renderer->SaveScreenshot(file));
  SDL_Surface* shot = IMG_Load(file.c_str());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 540);
  EXPECT_EQ(shot->h, 960);
  // 2340 rows fit 960: the screen is 443 pixels wide, centred, with bars on both sides.
  EXPECT_GT(PixelOf(shot, 270, 480).r, 200);
  // Red two rows from the top shows that the full height is used. The width is 960 * 1080 / 2340 =
  // 443, which leaves about 48 columns on each side, so x = 10 and x = 530 fall in the bars.
  EXPECT_GT(PixelOf(shot, 270, 2).r, 200);
  EXPECT_LT(PixelOf(shot, 10, 480).r, 50);
  EXPECT_LT(PixelOf(shot, 530, 480).r, 50);
  SDL_FreeSurface(shot);
}

}  // namespace
}  // namespace render_test

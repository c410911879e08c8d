#include <gtest/gtest.h>

#include "platform/render/Renderer.h"
#include "UiTestScene.h"

namespace ui_test {
namespace {

// Draws one image over the whole screen of a small offscreen target and reads which parts of
// the screen it covers.
class ImageTest : public UiTestScene {
 protected:
  void SetUp() override {
    UiTestScene::SetUp();
    SetScreen(108, 192);
    renderer = Renderer::CreateOffscreen(108, 192);
    ASSERT_TRUE(renderer);
    GameObject* canvas = MakeCanvas();
    image = MakeImage(canvas, "fill", {0, 0}, {1080, 1920}, {1, 0, 0, 1});
  }
  void TearDown() override {
    renderer.reset();
    UiTestScene::TearDown();
  }
  // Whether the pixel at a screen point given as 0..1 from the bottom left is red.
  bool Covered(float x, float y) {
    glm::u8vec4 p = renderer->ReadPixel(static_cast<int>(x * 107), static_cast<int>((1 - y) * 191));
    return p.r > 200 && p.g < 50;
  }

  std::unique_ptr<Renderer> renderer;
  Image* image = nullptr;
};

TEST_F(ImageTest, FillAmountShowsThatShareOfTheImage) {
  image->type = Image::Type::Filled;
  struct Case {
    Image::FillMethod method;
    int origin;
    float amount;
    glm::vec2 shown, hidden;  // a point inside and a point outside the shown part
  };
  const Case cases[] = {
      {Image::FillMethod::Horizontal, 0, 0.25f, {0.2f, 0.5f}, {0.3f, 0.5f}},
      {Image::FillMethod::Horizontal, 1, 0.25f, {0.8f, 0.5f}, {0.7f, 0.5f}},
      {Image::FillMethod::Vertical, 0, 0.5f, {0.5f, 0.45f}, {0.5f, 0.55f}},
      // From the bottom, clockwise: half a turn covers the left half.
      {Image::FillMethod::Radial360, 0, 0.5f, {0.3f, 0.5f}, {0.7f, 0.5f}},
      // A quarter turn from the bottom: the bottom left quadrant.
      {Image::FillMethod::Radial360, 0, 0.25f, {0.2f, 0.3f}, {0.2f, 0.7f}},
      {Image::FillMethod::Radial360, 0, 0.0f, {2, 2}, {0.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin << " amount "
                                    << c.amount);
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillAmount = c.amount;
    renderer->RenderFrame();
    if (c.shown.x <= 1) {
      EXPECT_TRUE(Covered(c.shown.x, c.shown.y));
    }
    EXPECT_FALSE(Covered(c.hidden.x, c.hidden.y));
  }
  image->fillAmount = 1.0f;
  renderer->RenderFrame();
  EXPECT_TRUE(Covered(0.9f, 0.9f));
  EXPECT_TRUE(Covered(0.1f, 0.1f));
}

TEST_F(ImageTest, SlicedBordersKeepTheirSizeAndPreserveAspectFitsTheSprite) {
  // A 40 x 40 sprite: white with a 10-pixel green border (left, bottom, right, top).
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 255, 0, 255));
  SDL_Rect middle{10, 10, 20, 20};
  SDL_FillRect(s, &middle, SDL_MapRGBA(s->format, 255, 255, 255, 255));
  auto sprite = Sprite::Create(Texture::FromSurface(s, "frame"), Rect{0, 0, 40, 40}, {0.5f, 0.5f}, 100, {10, 10, 10, 10});
  image->sprite = sprite;
  image->color = glm::vec4(1.0f);
  image->type = Image::Type::Sliced;
  renderer->RenderFrame();
  // Borders stay 10 canvas units (1 pixel here) wide; the middle is white.
  glm::u8vec4 edge = renderer->ReadPixel(0, 96), inner = renderer->ReadPixel(5, 96), centre = renderer->ReadPixel(54, 96);
  EXPECT_GT(edge.g, 200);
  EXPECT_LT(edge.r, 50);
  EXPECT_GT(inner.r, 200);
  EXPECT_GT(centre.r, 200);

  // Simple with preserved aspect: a square in a tall rect leaves the top and bottom empty.
  image->type = Image::Type::Simple;
  image->preserveAspect = true;
  renderer->RenderFrame();
  EXPECT_EQ(renderer->ReadPixel(54, 5).a, 255);
  EXPECT_LT(renderer->ReadPixel(54, 5).g, 50);    // background
  EXPECT_GT(renderer->ReadPixel(54, 96).r, 200);  // picture

  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform().sizeDelta, glm::vec2(40, 40));
}

}  // namespace
}  // namespace ui_test

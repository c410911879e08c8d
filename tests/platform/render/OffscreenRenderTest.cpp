#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <glm/gtc/quaternion.hpp>
#include <tuple>

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTestScene.h"

namespace render_test {
namespace {

using namespace platform;

// A 216 x 384 target (a fifth of the reference screen) with a main camera showing 10 world units
// of height (38.4 pixels a unit), centred on the origin, over a blue background.
class OffscreenRenderTest : public ui_test::UiTestScene {
 protected:
  void SetUp() override {
    UiTestScene::SetUp();
    SetScreen(216, 384);
    renderer = Renderer::CreateOffscreen(216, 384);
    ASSERT_TRUE(renderer);
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->set_tag("MainCamera");
    camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = {0, 0, 1, 1};
    cameraObject->transform().set_position({0, 0, -10});
  }
  void TearDown() override {
    renderer.reset();
    UiTestScene::TearDown();
  }
  SpriteRenderer* MakeSprite(const std::string& path, glm::vec3 position, const std::string& layer, int order) {
    GameObject* go = GameObject::Create(path);
    go->transform().set_position(position);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = Sprite::Load(path);
    r->sortingLayerName = layer;
    r->sortingOrder = order;
    return r;
  }
  static bool Is(glm::u8vec4 p, int r, int g, int b) {
    return std::abs(p.r - r) < 8 && std::abs(p.g - g) < 8 && std::abs(p.b - b) < 8;
  }

  std::unique_ptr<Renderer> renderer;
  Camera* camera = nullptr;
};

// Neighbouring rectangles whose shared edge falls between pixels, as the slices of a framed
// picture do on most screens, leave no background showing between them.
TEST_F(OffscreenRenderTest, NeighbouringRectsMeetWithoutAGap) {
  GameObject* canvas = MakeCanvas();
  // At a fifth of canvas units: pixels 20.6..41.2 and 41.2..61.8 on row 20.6..41.2.
  for (float x : {103.0f, 206.0f}) {
    Image* image = MakeImage(canvas, "red", {x, -103}, {103, 103}, {1, 0, 0, 1});
    RectTransform& rt = image->rectTransform();
    rt.anchorMin = rt.anchorMax = {0, 1};
    rt.pivot = {0, 1};
  }
  renderer->RenderFrame();
  for (int x = 22; x <= 60; ++x) EXPECT_TRUE(Is(renderer->ReadPixel(x, 30), 255, 0, 0)) << "column " << x;
}

TEST_F(OffscreenRenderTest, RedImageLandsWhereItsRectSays) {
  GameObject* canvas = MakeCanvas();
  // 200 x 100 canvas units at the top left with a 100-unit margin: pixels x 20..60, y 20..40.
  Image* image = MakeImage(canvas, "red", {100, -100}, {200, 100}, {1, 0, 0, 1});
  RectTransform& rt = image->rectTransform();
  rt.anchorMin = rt.anchorMax = {0, 1};
  rt.pivot = {0, 1};
  renderer->RenderFrame();
  EXPECT_TRUE(Is(renderer->ReadPixel(21, 21), 255, 0, 0));
  EXPECT_TRUE(Is(renderer->ReadPixel(58, 38), 255, 0, 0));
  EXPECT_TRUE(Is(renderer->ReadPixel(62, 30), 0, 0, 255));
  EXPECT_TRUE(Is(renderer->ReadPixel(40, 42), 0, 0, 255));

  // Half transparent through a canvas group: red over blue mixes.
  canvas->AddComponent<CanvasGroup>()->alpha = 0.5f;
  renderer->RenderFrame();
  EXPECT_TRUE(Is(renderer->ReadPixel(40, 30), 128, 0, 128));

  // Saved as a PNG that reads back with the same pixels.
  auto file = assets / "shots" / "frame.png";
  ASSERT_TRUE(renderer->SaveScreenshot(file));
  SDL_Surface* png = IMG_Load(file.c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 216);
  EXPECT_EQ(png->h, 384);
  SDL_FreeSurface(png);
}

TEST_F(OffscreenRenderTest, WorldSpritesSortRotateAndScale) {
  WritePng("Sprites/test/green_bar", 200, 50, {0, 255, 0, 255});  // 2 x 0.5 units
  WritePng("Sprites/test/white_block", 100, 100, {255, 255, 255, 255});
  SpriteRenderer* bar = MakeSprite("Sprites/test/green_bar", {0, 0, 0}, "Ball", 0);
  SpriteRenderer* block = MakeSprite("Sprites/test/white_block", {0, 0, 0}, "Board", 5);
  block->color = {1, 1, 0, 1};  // tinted yellow
  renderer->RenderFrame();
  // The bar's layer comes after the block's: green in the middle, yellow above and below it.
  EXPECT_TRUE(Is(renderer->ReadPixel(108, 192), 0, 255, 0));
  EXPECT_TRUE(Is(renderer->ReadPixel(108, 192 - 15), 255, 255, 0));
  EXPECT_TRUE(Is(renderer->ReadPixel(108 + 35, 192), 0, 255, 0));  // the bar is wider than the block

  // Turned a quarter and doubled: 1 unit wide, 4 units tall.
  block->set_enabled(false);
  bar->transform().set_localEulerAngles({0, 0, 90});
  bar->transform().set_localScale({2, 2, 1});
  renderer->RenderFrame();
  EXPECT_TRUE(Is(renderer->ReadPixel(108, 192 - 70), 0, 255, 0));
  EXPECT_TRUE(Is(renderer->ReadPixel(108 + 30, 192), 0, 0, 255));

  // Off to the side in world units and seen through a moved camera.
  bar->transform().set_localEulerAngles({0, 0, 0});
  bar->transform().set_localScale({1, 1, 1});
  bar->transform().set_position({3, 0, 0});
  camera->transform().set_position({3, 0, -10});
  renderer->RenderFrame();
  EXPECT_TRUE(Is(renderer->ReadPixel(108, 192), 0, 255, 0));
  glm::vec3 screen = camera->WorldToScreenPoint({4, 0, 0});
  EXPECT_NEAR(screen.x, 108 + 38.4, 1e-3);
}

// Pictures are decoded when first drawn, from the file as it is then, and never again: a picture
// rewritten after its first frame still draws as it was.
TEST_F(OffscreenRenderTest, PictureIsDecodedWhenFirstDrawnAndOnlyOnce) {
  WritePng("Sprites/test/late", 100, 100, {255, 0, 0, 255});
  SpriteRenderer* r = MakeSprite("Sprites/test/late", {0, 0, 0}, "Default", 0);
  ASSERT_FALSE(r->sprite->missing());
  const std::shared_ptr<Texture>& texture = r->sprite->texture();
  EXPECT_FALSE(texture->decoded());
  EXPECT_EQ(texture->width(), 100);  // the size comes from the header
  EXPECT_EQ(r->sprite->size(), glm::vec2(1.0f));

  WritePng("Sprites/test/late", 100, 100, {0, 255, 0, 255});
  renderer->RenderFrame();
  EXPECT_TRUE(texture->decoded());
  EXPECT_TRUE(Is(renderer->ReadPixel(108, 192), 0, 255, 0));
  SDL_Surface* pixels = texture->surface();

  WritePng("Sprites/test/late", 100, 100, {255, 255, 255, 255});
  renderer.reset();
  renderer = Renderer::CreateOffscreen(216, 384);  // a new target uploads again, from the same pixels
  renderer->RenderFrame();
  EXPECT_EQ(texture->surface(), pixels);
  EXPECT_TRUE(Is(renderer->ReadPixel(108, 192), 0, 255, 0));
}

// Each kind of PNG the art tool and designers write (true colour with and without alpha, a
// palette, a width that leaves no row a multiple of 16 bytes) decodes to the colours of its pixels.
TEST_F(OffscreenRenderTest, EveryKindOfPngDecodesToItsPixels) {
  const SDL_Color colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {250, 200, 10, 255}, {9, 99, 199, 255}};
  struct Case {
    const char* path;
    Uint32 format;  // of the surface the file is saved from
    int width;
    bool opaque;
  };
  for (const Case& c : {Case{"Sprites/test/rgb", SDL_PIXELFORMAT_RGB24, 5, true},
                        Case{"Sprites/test/rgb_wide", SDL_PIXELFORMAT_RGB888, 7, true},
                        Case{"Sprites/test/rgba", SDL_PIXELFORMAT_ARGB8888, 5, false},
                        Case{"Sprites/test/palette", SDL_PIXELFORMAT_INDEX8, 5, true}}) {
    SCOPED_TRACE(c.path);
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, c.width, 3, 0, c.format);
    ASSERT_NE(source, nullptr);
    if (source->format->palette) SDL_SetPaletteColors(source->format->palette, colours, 0, 5);
    auto colourAt = [&](int x, int y) {
      SDL_Color colour = colours[(x + 2 * y) % 5];
      if (!c.opaque && x == 0) colour.a = 128;
      return colour;
    };
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < c.width; ++x) {
        SDL_Color k = colourAt(x, y);
        SDL_Rect pixel{x, y, 1, 1};
        Uint32 value = source->format->palette ? static_cast<Uint32>((x + 2 * y) % 5) : SDL_MapRGBA(source->format, k.r, k.g, k.b, k.a);
        SDL_FillRect(source, &pixel, value);
      }
    std::filesystem::path file = assets / (std::string(c.path) + ".png");
    std::filesystem::create_directories(file.parent_path());
    ASSERT_EQ(IMG_SavePNG(source, file.c_str()), 0);
    SDL_FreeSurface(source);

    std::string error;
    auto texture = Texture::FromFile(file, c.path, error);
    ASSERT_TRUE(texture) << error;
    EXPECT_EQ(texture->opaque(), c.opaque);
    SDL_Surface* decoded = SDL_ConvertSurfaceFormat(texture->surface(), SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_NE(decoded, nullptr);
    ASSERT_EQ(decoded->w, c.width);
    ASSERT_EQ(decoded->h, 3);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < c.width; ++x) {
        Uint32 value = static_cast<const Uint32*>(decoded->pixels)[y * decoded->pitch / 4 + x];
        SDL_Color got;
        SDL_GetRGBA(value, decoded->format, &got.r, &got.g, &got.b, &got.a);
        SDL_Color want = colourAt(x, y);
        EXPECT_EQ(std::tie(got.r, got.g, got.b, got.a), std::tie(want.r, want.g, want.b, want.a)) << "pixel " << x << "," << y;
      }
    SDL_FreeSurface(decoded);
  }
}

// A file that is not a PNG is refused when loaded; one whose body is damaged behind a good header
// is found out when first drawn. Either is logged once and draws nothing.
TEST_F(OffscreenRenderTest, DamagedPictureIsLoggedOnceAndDrawsNothing) {
  struct Case {
    const char* path;
    size_t keep;  // bytes of a good PNG left in the file, or 0 for text
    bool missing;
  };
  for (const Case& c : {Case{"Sprites/test/text", 0, true}, Case{"Sprites/test/header_only", 8, true},
                        Case{"Sprites/test/truncated", 40, false}, Case{"Sprites/test/truncated_rgb", 120, false}}) {
    SCOPED_TRACE(c.path);
    std::filesystem::path file = assets / (std::string(c.path) + ".png");
    if (std::string(c.path).ends_with("_rgb")) {  // true colour without alpha, as the backgrounds are
      SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 24, SDL_PIXELFORMAT_RGB24);
      SDL_FillRect(rgb, nullptr, SDL_MapRGB(rgb->format, 255, 0, 0));
      std::filesystem::create_directories(file.parent_path());
      IMG_SavePNG(rgb, file.c_str());
      SDL_FreeSurface(rgb);
    } else {
      WritePng(c.path, 100, 100, {255, 0, 0, 255});
    }
    if (c.keep == 0) std::ofstream(file) << "not a picture";
    else std::filesystem::resize_file(file, c.keep);
    testing_support::LogCapture log;
    SpriteRenderer* r = MakeSprite(c.path, {0, 0, 0}, "Default", 0);
    EXPECT_EQ(r->sprite->missing(), c.missing);
    renderer->RenderFrame();
    renderer->RenderFrame();
    EXPECT_EQ(log.Count("cannot be decoded"), 1);
    EXPECT_TRUE(Is(renderer->ReadPixel(108, 192), 0, 0, 255));
  }
}

TEST_F(OffscreenRenderTest, MissingSpriteIsLoggedOnceAndDrawsNothing) {
  testing_support::LogCapture log;
  SpriteRenderer* first = MakeSprite("Sprites/test/absent", {0, 0, 0}, "Default", 0);
  MakeSprite("Sprites/test/absent", {1, 0, 0}, "Default", 0);
  GameObject* canvas = MakeCanvas();
  Image* image = MakeImage(canvas, "icon", {0, 0}, {100, 100});
  image->sprite = Sprite::Load("Sprites/test/absent");
  ASSERT_NE(first->sprite, nullptr);
  EXPECT_TRUE(first->sprite->missing());
  EXPECT_EQ(image->sprite, first->sprite);
  renderer->RenderFrame();
  EXPECT_EQ(log.Count("Sprites/test/absent"), 1);
  EXPECT_TRUE(Is(renderer->ReadPixel(108, 192), 0, 0, 255));
}

}  // namespace
}  // namespace render_test

// Frame cost of the interface and world drawing on the offscreen software target at the
// reference resolution: a full view (50 images, 30 texts) with the pointer handling of a frame,
// and a board of 400 world sprites.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/Runtime.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

// A picture of one colour with transparent corners, as the generated art has.
SpritePtr MakeSprite(int w, int h, Uint32 argb, glm::vec4 border) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, argb);
  // A fill overwrites instead of blending, so the value 0 leaves these 4 by 4 pixel squares with
  // zero alpha.
  for (SDL_Rect corner : {SDL_Rect{0, 0, 4, 4}, SDL_Rect{w - 4, 0, 4, 4}, SDL_Rect{0, h - 4, 4, 4}, SDL_Rect{w - 4, h - 4, 4, 4}})
    SDL_FillRect(s, &corner, 0);
  return Sprite::Create(Texture::FromSurface(s, "bench"), Rect{0, 0, float(w), float(h)}, {0.5f, 0.5f}, 100, border);
}

// The benchmark library calls a function again for each repetition and while it looks for an
// iteration count, so the flag keeps the start-up to one per process.
void Boot() {
  static bool booted = false;
  if (booted) return;
  booted = true;
  QvGame::BootOptions boot;
  boot.dataDir = std::filesystem::temp_directory_path() / "pegdrop-bench-ui";
  if (QvGame::Runtime::Boot(boot) != QvGame::BootResult::Ok) std::abort();
  spdlog::set_level(spdlog::level::warn);
}

// Builds its scene from nothing on every call and removes it at the end; only the loop over state
// is timed.
void BM_UiFrame(benchmark::State& state) {
  Boot();
  auto renderer = Renderer::CreateOffscreen(Screen::width, Screen::height);
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->set_tag("MainCamera");
  cameraObject->AddComponent<Camera>();
  GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
  canvas->AddComponent<CanvasScaler>();
  canvas->AddComponent<Canvas>();
  SpritePtr panel = MakeSprite(120, 120, 0xFF3060C0u, {30, 30, 30, 30});
  SpritePtr icon = MakeSprite(96, 96, 0xFFF0C020u, glm::vec4(0.0f));
  for (int i = 0; i < 50; ++i) {
    GameObject* go = GameObject::Create("image" + std::to_string(i), &canvas->transform(), true);
    // Five columns 200 apart and ten rows 180 apart: image 7 is in column 2 of row 1, at x 0 and y
    // 670.
    go->rectTransform()->anchoredPosition = {-400.0f + (i % 5) * 200.0f, 850.0f - (i / 5) * 180.0f};
    go->rectTransform()->sizeDelta = {180, 160};
    auto* image = go->AddComponent<Image>();
    // Neighbours alternate between two textures and two image types, 25 images of each.
    image->sprite = i % 2 ? panel : icon;
    image->type = i % 2 ? Image::Type::Sliced : Image::Type::Simple;
  }
  for (int i = 0; i < 30; ++i) {
    GameObject* go = GameObject::Create("text" + std::to_string(i), &canvas->transform(), true);
    // Three columns at the same ten heights as the images, so texts and images overlap: text 29
    // lands at x 270, y -770.
    go->rectTransform()->anchoredPosition = {-270.0f + (i % 3) * 270.0f, 850.0f - (i / 3) * 180.0f};
    go->rectTransform()->sizeDelta = {260, 80};
    auto* text = go->AddComponent<Text>();
    // The left column mixes Chinese with digits, as in 3000 for text 3; all thirty strings differ.
    text->text = i % 3 == 0 ? "金币 " + std::to_string(1000 * i) : "Coins " + std::to_string(12345 + i);
    text->fontSize = 40;
    text->alignment = TextAnchor::MiddleCenter;
  }
  renderer->RenderFrame();  // texts and textures are made once
  for (auto _ : state) {
    EventSystem::current().Process();
    renderer->RenderFrame();
  }
  // The next call would otherwise add its camera and canvas to those still in the scene.
  SceneManager::Instance().Reset();
  GameObject::FlushDestroyed();
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_WorldSprites(benchmark::State& state) {
  Boot();
  auto renderer = Renderer::CreateOffscreen(Screen::width, Screen::height);
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->set_tag("MainCamera");
  cameraObject->AddComponent<Camera>()->orthographicSize = 9.6f;
  SpritePtr ball = MakeSprite(48, 48, 0xFFE04040u, glm::vec4(0.0f));
  for (int i = 0; i < 400; ++i) {
    GameObject* go = GameObject::Create("ball" + std::to_string(i));
    // A grid of 20 by 20 from (-5, -9) to (4.5, 8.1): ball 45 is in column 5 of row 2, at x -2.5
    // and y -7.2.
    go->transform().set_position({-5.0f + (i % 20) * 0.5f, -9.0f + (i / 20) * 0.9f, 0.0f});
    // Steps of 7 degrees wrap at 360, so ball 52 turns by 4 degrees and just balls 0 and 360 stand
    // upright.
    go->transform().set_localEulerAngles({0, 0, float(i * 7 % 360)});
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = ball;
    r->sortingLayerName = "Ball";
  }
  // An untimed frame keeps first-use costs out of the measured loop.
  renderer->RenderFrame();
  for (auto _ : state) renderer->RenderFrame();
  SceneManager::Instance().Reset();
  GameObject::FlushDestroyed();
}
BENCHMARK(BM_WorldSprites)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();

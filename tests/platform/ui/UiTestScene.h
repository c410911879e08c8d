#pragma once
// A fresh engine with a phone screen, an empty event system and helpers that build interface
// objects by hand; for the interface and render tests.
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Resources.h"
#include "support/ScratchAssets.h"
#include "platform/input/Input.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

namespace ui_test {

using namespace platform;

class UiTestScene : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    SetScreen(1080, 1920);
    EventSystem::current().Reset();
    TextureCache::Clear();
    Sprite::ClearCache();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    EventSystem::current().Reset();
    TextureCache::Clear();
    Sprite::ClearCache();
  }

  static void SetScreen(int width, int height) {
    Screen::width = width;
    Screen::height = height;
  }

  // An overlay canvas scaled from the 1080 x 1920 reference.
  static GameObject* MakeCanvas(int sortingOrder = 0, float match = 0.0f) {
    GameObject* go = GameObject::Create("Canvas", nullptr, true);
    go->AddComponent<CanvasScaler>()->matchWidthOrHeight = match;
    go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return go;
  }

  // A child rect anchored at its parent's centre.
  static GameObject* MakeRect(GameObject* parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
    GameObject* go = GameObject::Create(name, &parent->transform(), true);
    go->rectTransform()->anchoredPosition = position;
    go->rectTransform()->sizeDelta = size;
    return go;
  }

  static Image* MakeImage(GameObject* parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                          glm::vec4 color = glm::vec4(1.0f)) {
    Image* image = MakeRect(parent, name, position, size)->AddComponent<Image>();
    image->color = color;
    return image;
  }

  // Writes a PNG of one colour as the resource path (without ".png").
  void WritePng(const std::string& path, int width, int height, SDL_Color color) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, color.r, color.g, color.b, color.a));
    std::filesystem::path file = assets / (path + ".png");
    std::filesystem::create_directories(file.parent_path());
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
  }

  // One frame of pointer input at a screen point (origin bottom left) through the event system.
  static void Pointer(const char* what, glm::vec2 at) {
    Input::BeginFrame();
    if (std::string(what) == "down") Input::PointerDown(at);
    else if (std::string(what) == "up") Input::PointerUp(at);
    else Input::PointerMove(at);
    EventSystem::current().Process();
  }

  testing_support::ScratchAssets assets;
};

}  // namespace ui_test

#include "board/BoardLayout.h"

#include <algorithm>

#include "board/BoxController.h"
#include "board/BoxItem.h"
#include "board/GameWindow.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace {

// The counters and buttons of the game window, by path under it.
constexpr const char* kControls[] = {"top", "top/coin", "top/dollar", "top/card", "top/settingBtn", "ballCount",
                                     "tipBtn", "guideBtn", "phoneBtn", "cleanBoardBtn", "anBoxLightBtn"};

// The pixel rectangle around points given with the origin at the bottom left.
nlohmann::json PixelRect(const glm::vec2* points, int count) {
  glm::vec2 low = points[0], high = points[0];
  for (int i = 1; i < count; ++i) {
    low = glm::min(low, points[i]);
    high = glm::max(high, points[i]);
  }
  float top = static_cast<float>(platform::Screen::height) - high.y;
  return {low.x, top, high.x - low.x, high.y - low.y};
}

// The world rectangle of a box collider (axis aligned), seen through the camera.
nlohmann::json ColliderRect(const platform::BoxCollider2D& collider, const platform::Camera& camera) {
  glm::vec3 centre = collider.transform().position() + glm::vec3(collider.offset(), 0.0f);
  glm::vec3 scale = collider.transform().lossyScale();
  glm::vec2 half = collider.size() * glm::vec2(scale) * 0.5f;
  glm::vec2 corners[2] = {glm::vec2(camera.WorldToScreenPoint(centre - glm::vec3(half, 0.0f))),
                          glm::vec2(camera.WorldToScreenPoint(centre + glm::vec3(half, 0.0f)))};
  return PixelRect(corners, 2);
}

}  // namespace

namespace BoardLayout {

nlohmann::json UiRect(platform::Transform& t) {
  auto* rect = dynamic_cast<platform::RectTransform*>(&t);
  auto* canvas = t.gameObject().GetComponentInParent<platform::Canvas>();
  if (!rect || !canvas) return nullptr;
  glm::vec3 world[4];
  rect->GetWorldCorners(world);
  glm::mat4 toScreen = canvas->WorldToScreen();
  glm::vec2 screen[4];
  for (int i = 0; i < 4; ++i) screen[i] = glm::vec2(toScreen * glm::vec4(world[i], 1.0f));
  return PixelRect(screen, 4);
}

nlohmann::json Collect(platform::Transform& scene, const BoxController* boxes, GameWindow* window) {
  nlohmann::json layout = {{"screen", {platform::Screen::width, platform::Screen::height}}};
  platform::Camera* camera = platform::Camera::main();
  if (camera && boxes) {
    nlohmann::json rects = nlohmann::json::array();
    for (const auto& box : boxes->boxItems)
      if (box)
        if (auto* collider = box->gameObject().GetComponent<platform::BoxCollider2D>())
          rects.push_back(ColliderRect(*collider, *camera));
    layout["boxes"] = rects;
  }
  if (camera)
    for (const char* path : {"World/Board/wallLeft", "World/Board/wallRight"})
      if (platform::Transform* wall = scene.Find(path))
        if (auto* collider = wall->gameObject().GetComponent<platform::BoxCollider2D>())
          layout["walls"].push_back(ColliderRect(*collider, *camera));
  if (window) {
    nlohmann::json controls = nlohmann::json::object();
    for (const char* path : kControls)
      if (platform::Transform* t = window->transform().Find(path))
        if (t->gameObject().activeInHierarchy()) controls[path] = UiRect(*t);
    layout["controls"] = controls;
  }
  return layout;
}

}  // namespace BoardLayout

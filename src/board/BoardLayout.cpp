/*
 * Turns colliders in the world and interface elements on a canvas into screen rectangles, gathered
 * in one JSON object. Collect sends boxes and walls through ColliderRect, which needs the main
 * camera, and controls through UiRect, which needs a canvas instead. A missing camera, box row or
 * window only leaves out its own part; the screen size is written regardless.
 */
#include "board/BoardLayout.h"

#include <algorithm>

#include "board/BoxController.h"
#include "board/BoxItem.h"
#include "board/GameWindow.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/StateDump.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace {

// The counters and buttons of the game window, by path under it.
constexpr const char* kControls[] = {"top", "top/coin", "top/dollar", "top/card", "top/settingBtn", "ballCount",
                                     "tipBtn", "guideBtn", "phoneBtn", "cleanBoardBtn", "anBoxLightBtn"};

// The world rectangle of a box collider (axis aligned), seen through the camera.
nlohmann::json ColliderRect(const platform::BoxCollider2D& collider, const platform::Camera& camera) {
  glm::vec3 centre = collider.transform().position() + glm::vec3(collider.offset(), 0.0f);
  glm::vec3 scale = collider.transform().lossyScale();
  // Half extents in world units: size (2, 1) under scale (0.5, 2) gives (0.5, 1).
  glm::vec2 half = collider.size() * glm::vec2(scale) * 0.5f;
  glm::vec2 a(camera.WorldToScreenPoint(centre - glm::vec3(half, 0.0f)));
  glm::vec2 b(camera.WorldToScreenPoint(centre + glm::vec3(half, 0.0f)));
  // A negative scale swaps the two corners, so they are sorted to keep width and height from going
  // negative.
  glm::vec2 low = glm::min(a, b), high = glm::max(a, b);
  return platform::StateDump::PixelRect({low.x, low.y, high.x - low.x, high.y - low.y});
}

}  // namespace

namespace BoardLayout {

nlohmann::json UiRect(platform::Transform& t) {
  auto* rect = dynamic_cast<platform::RectTransform*>(&t);
  std::optional<platform::Rect> screen = rect ? platform::Canvas::ScreenRect(*rect) : std::nullopt;
  if (!screen) return nullptr;
  return platform::StateDump::PixelRect(*screen);
}

nlohmann::json Collect(platform::Transform& scene, const BoxController* boxes, GameWindow* window) {
  nlohmann::json layout = {{"screen", {platform::Screen::width, platform::Screen::height}}};
  platform::Camera* camera = platform::Camera::main();
  if (camera && boxes) {
    // An explicit array, so that a row without colliders reads as [] and not null. Skipped boxes
    // leave no gap: an index here need not be the box's number.
    nlohmann::json rects = nlohmann::json::array();
    for (const auto& box : boxes->boxItems)
      if (box)
        if (auto* collider = box->gameObject().GetComponent<platform::BoxCollider2D>())
          rects.push_back(ColliderRect(*collider, *camera));
    layout["boxes"] = rects;
  }
  // The "walls" key appears with the first wall found, as push_back turns the new null entry into
  // an array.
  if (camera)
    for (const char* path : {"World/Board/wallLeft", "World/Board/wallRight"})
      if (platform::Transform* wall = scene.Find(path))
        if (auto* collider = wall->gameObject().GetComponent<platform::BoxCollider2D>())
          layout["walls"].push_back(ColliderRect(*collider, *camera));
  if (window) {
    // An inactive control has no key, while an active one without a canvas rectangle is listed as
    // null.
    nlohmann::json controls = nlohmann::json::object();
    for (const char* path : kControls)
      if (platform::Transform* t = window->transform().Find(path))
        if (t->gameObject().activeInHierarchy()) controls[path] = UiRect(*t);
    layout["controls"] = controls;
  }
  return layout;
}

}  // namespace BoardLayout

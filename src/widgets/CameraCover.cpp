/*
 * Covers the view once at start, then compares screen size and camera size every frame and
 * rescales only when one differs.
 */
#include "widgets/CameraCover.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

PEGDROP_REGISTER_COMPONENT(CameraCover);

void CameraCover::Start() { Cover(); }

void CameraCover::LateUpdate() {
  const platform::Camera* camera = platform::Camera::main();
  if (!camera) return;
  glm::vec3 view(platform::Screen::width, platform::Screen::height, camera->orthographicSize);
  if (view != coveredView_) Cover();
}

void CameraCover::Cover() {
  const platform::Camera* camera = platform::Camera::main();
  auto* renderer = GetComponent<platform::SpriteRenderer>();
  if (!camera || !renderer || !renderer->sprite) return;
  // Recorded only once camera and sprite exist, so LateUpdate keeps trying until then.
  coveredView_ = glm::vec3(platform::Screen::width, platform::Screen::height, camera->orthographicSize);
  const glm::vec2 picture = renderer->sprite->size();
  if (picture.x <= 0 || picture.y <= 0) return;
  // orthographicSize is half the view's height.
  const float viewHeight = 2 * camera->orthographicSize;
  const glm::vec2 view(viewHeight * camera->aspect(), viewHeight);
  // The larger ratio leaves no gap: a 14.4 by 19.2 view over a 10.8 by 19.2 picture gives 1.33,
  // and the extra height is cut off.
  const float scale = std::max(view.x / picture.x, view.y / picture.y);
  transform().set_localScale({scale, scale, 1});
  const glm::vec3 eye = camera->transform().position();
  // Keeping z preserves the sprite's depth.
  transform().set_position({eye.x, eye.y, transform().position().z});
}

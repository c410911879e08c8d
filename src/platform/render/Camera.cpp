/*
 * Keeps the enabled cameras in one shared list sorted by depth, and converts points between world
 * space and screen pixels. Enabling a camera adds it and disabling removes it, which is what
 * main() and allCameras() rely on. Both point conversions use worldToScreenMatrix(), one directly
 * and one inverted, so they undo each other.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"

namespace platform {
PEGDROP_REGISTER_COMPONENT(Camera);

namespace {
std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

Camera* Camera::main() {
  for (Camera* c : Enabled())
    if (c->CompareTag("MainCamera")) return c;
  return Enabled().empty() ? nullptr : Enabled().front();
}

const std::vector<Camera*>& Camera::allCameras() { return Enabled(); }

void Camera::OnEnable() {
  auto& list = Enabled();
  list.push_back(this);
  // Stable, so cameras of equal depth keep the order they were enabled in; depth is compared only
  // here.
  std::stable_sort(list.begin(), list.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
}

void Camera::OnDisable() { std::erase(Enabled(), this); }

int Camera::pixelWidth() const { return Screen::width; }
int Camera::pixelHeight() const { return Screen::height; }
float Camera::aspect() const { return static_cast<float>(Screen::width) / static_cast<float>(std::max(1, Screen::height)); }

glm::mat4 Camera::worldToScreenMatrix() const {
  // View: the camera's frame without its scale; then the view box onto the pixels.
  glm::mat4 view = glm::inverse(glm::translate(glm::mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation()));
  // A height of 720 and an orthographicSize of 5 give 720 / 10 = 72 pixels per unit; a size of
  // zero would divide by zero.
  float pixelsPerUnit = static_cast<float>(Screen::height) / (2.0f * orthographicSize);
  glm::mat4 toPixels = glm::translate(glm::mat4(1.0f), glm::vec3(Screen::width * 0.5f, Screen::height * 0.5f, 0.0f)) *
                       glm::scale(glm::mat4(1.0f), glm::vec3(pixelsPerUnit, pixelsPerUnit, 1.0f));
  return toPixels * view;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  return glm::vec3(worldToScreenMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  // z is not scaled, so a screen z of 0 lands in the camera's own plane.
  return glm::vec3(glm::inverse(worldToScreenMatrix()) * glm::vec4(screen, 1.0f));
}

void Camera::Fields(FieldVisitor& v) {
  v.Field("orthographicSize", orthographicSize);
  v.Field("backgroundColor", backgroundColor);
  v.Field("depth", depth);
}

}  // namespace platform

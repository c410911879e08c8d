/*
 * Chooses an orthographic size on waking so that the whole fit area is visible at the screen's
 * aspect, then enlarges the optional background to the resulting view height.
 */
#include "widgets/CameraFit.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/Camera.h"

PEGDROP_REGISTER_COMPONENT(CameraFit);

float CameraFit::OrthographicSizeFor(glm::vec2 fit, float aspect) {
  if (aspect <= 0) return fit.y / 2;
  // Orthographic size is half the view height. A 10 by 16 area at aspect 0.5 needs max(8, 10) =
  // 10, as the width is the tighter side there.
  return std::max(fit.y / 2, fit.x / 2 / aspect);
}

void CameraFit::Awake() {
  auto* camera = GetComponent<platform::Camera>();
  if (!camera) {
    platform::Log::Error("CameraFit on \"{}\" has no camera beside it", gameObject().name());
    return;
  }
  float aspect = static_cast<float>(platform::Screen::width) / static_cast<float>(platform::Screen::height);
  camera->orthographicSize = OrthographicSizeFor(fitSize, aspect);
  // The camera is already set by now, so a missing background costs only the scaling; the height
  // check also protects the division below.
  if (!background || backgroundSize.x <= 0 || backgroundSize.y <= 0) return;
  // The full height: taller screens stretch it, wider ones show the camera's colour beside it, so
  // the board's frame stays around the board.
  float scale = std::max(1.0f, 2 * camera->orthographicSize / backgroundSize.y);
  background->set_localScale({scale, scale, 1.0f});
}

void CameraFit::Fields(platform::FieldVisitor& v) {
  v.Field("fitSize", fitSize);
  v.Field("background", background);
  v.Field("backgroundSize", backgroundSize);
}

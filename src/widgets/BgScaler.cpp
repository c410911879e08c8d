/*
 * Works out the canvas size from the scaler's reference resolution and the screen's shape, then
 * scales the image by the larger of the two ratios so that no edge is left bare. Runs once, at
 * start.
 */
#include "widgets/BgScaler.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

PEGDROP_REGISTER_COMPONENT(BgScaler);

void BgScaler::Start() {
  platform::CanvasScaler* scaler = nullptr;
  // An assigned object is the only place searched; the parents are tried only when none is set.
  if (canvasObj) scaler = canvasObj->GetComponent<platform::CanvasScaler>();
  else if (auto* canvas = gameObject().GetComponentInParent<platform::Canvas>()) scaler = canvas->GetComponent<platform::CanvasScaler>();
  auto* rect = gameObject().rectTransform();
  if (!scaler || !rect) {
    platform::Log::Error("BgScaler on \"{}\" finds no canvas scaler or rect", gameObject().name());
    return;
  }
  glm::vec2 reference = scaler->referenceResolution;
  float m = scaler->matchWidthOrHeight;
  float screenW = static_cast<float>(platform::Screen::width), screenH = static_cast<float>(platform::Screen::height);
  // Matching width keeps the reference width and derives the height: 1080 by 1920 on a 1080 by
  // 2400 screen becomes 1080 by 2400.
  if (m <= 0) reference.y = reference.x * screenH / screenW;
  else if (m >= 1) reference.x = reference.y * screenW / screenH;
  glm::vec2 size = rect->rect().size();
  float sx = size.x != 0 ? reference.x / size.x : 0;
  float sy = size.y != 0 ? reference.y / size.y : 0;
  // For that canvas and a 1080 by 1920 image, max(1, 1.25) is 1.25, and the sides overhang.
  float s = std::max(sx, sy);
  transform().set_localScale({s, s, 1});
}

void BgScaler::Fields(platform::FieldVisitor& v) { v.Field("canvasObj", canvasObj); }

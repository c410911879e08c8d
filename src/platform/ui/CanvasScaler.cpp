/*
 * Works out how many screen pixels one canvas unit covers, which Canvas::UpdateRoot divides the
 * screen by.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProjectSettings.h"

namespace platform {
PEGDROP_REGISTER_COMPONENT(CanvasScaler);

CanvasScaler::CanvasScaler() : referenceResolution(ProjectSettings::Instance().referenceResolution()) {}

float CanvasScaler::ScaleFactor(glm::vec2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  // Guards the division and the logarithms below, which need positive ratios.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
  glm::vec2 ratio = screen / referenceResolution;
  switch (screenMatchMode) {
    // The smaller ratio keeps the whole reference area on screen; the larger one, for Shrink, lets
    // part of it fall outside.
    case ScreenMatchMode::Expand: return std::min(ratio.x, ratio.y);
    case ScreenMatchMode::Shrink: return std::max(ratio.x, ratio.y);
    default: {
      float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
      // Averaging logarithms treats doubling and halving alike: ratios 2 and 8 at 0.5 give exp2(2)
      // = 4, not 5.
      return std::exp2(std::lerp(std::log2(ratio.x), std::log2(ratio.y), match));
    }
  }
}

float CanvasScaler::ScaleFactor() const {
  return ScaleFactor({static_cast<float>(Screen::width), static_cast<float>(Screen::height)});
}

// The canvas may have been placed before this scaler was enabled, so it is sized again at once.
void CanvasScaler::OnEnable() {
  if (auto* canvas = GetComponent<Canvas>()) canvas->UpdateRoot();
}

void CanvasScaler::Fields(FieldVisitor& v) {
  v.Field("uiScaleMode", uiScaleMode);
  v.Field("referenceResolution", referenceResolution);
  v.Field("screenMatchMode", screenMatchMode);
  v.Field("matchWidthOrHeight", matchWidthOrHeight);
  v.Field("scaleFactor", scaleFactor);
}

}  // namespace platform

#pragma once
// Scales a screen-space canvas for the screen: with ScaleWithScreenSize the canvas keeps the
// reference resolution's units, matching the screen's width (0), height (1) or a blend between
// them (averaged on a log scale, so 0.5 on a screen twice as wide and half as tall gives 1).
#include <glm/glm.hpp>

#include "platform/engine/EnumJson.h"
#include "platform/engine/Component.h"

namespace platform {

class CanvasScaler final : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  CanvasScaler();

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  glm::vec2 referenceResolution;  // the project's reference resolution unless set
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.0f;
  float scaleFactor = 1.0f;  // ConstantPixelSize

  // Screen pixels per canvas unit for a screen size.
  float ScaleFactor(glm::vec2 screen) const;
  // ... for the current screen.
  float ScaleFactor() const;

  void OnEnable() override;
  void Fields(FieldVisitor& visitor) override;
};

PEGDROP_ENUM_JSON(CanvasScaler::ScaleMode, "ConstantPixelSize", "ScaleWithScreenSize")
PEGDROP_ENUM_JSON(CanvasScaler::ScreenMatchMode, "MatchWidthOrHeight", "Expand", "Shrink")

}  // namespace platform

#pragma once
// A full-screen backdrop that blocks every touch except inside its child "cutout", which is
// placed over the one control the player may press. The backdrop is drawn around the cut-out.
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"

class CutoutMask final : public platform::Graphic {
 public:
  static constexpr const char* kCutoutName = "cutout";

  platform::Ref<platform::RectTransform> target;
  // Rounds the hole's corners to follow the rounded frame drawn around the cut-out.
  float cornerRadius = 0.0f;

  void SetActive(bool active);
  // Puts the cut-out over a control's rect.
  void SetTarget(platform::RectTransform& rt);
  // Puts the cut-out over a rectangle: size (width, height) at the world position (x, y, 0).
  void SetTarget(const platform::Rect& rect);

  void Awake() override;
  void Fields(platform::FieldVisitor& v) override;

 protected:
  void Populate(platform::GraphicDrawer& drawer, glm::vec4 drawColor) override;

 private:
  bool HoleOpen() const;
};

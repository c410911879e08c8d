#pragma once
// A picture filling its rect: the whole sprite (simple), nine-slice (sliced: the borders keep
// their size, the middle stretches) or partly shown (filled: horizontal, vertical or radial
// sweeps, for progress bars and timers). Without a sprite it is a plain colour rectangle.
#include "platform/engine/EnumJson.h"
#include "platform/ui/Graphic.h"
#include "platform/render/Sprite.h"

namespace platform {

class Image final : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // Interface units per sprite pixel at 100 pixels per unit.
  static constexpr float kReferencePixelsPerUnit = 100.0f;

  SpritePtr sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial90: the corner 0 bottom left,
  // 1 top left, 2 top right, 3 bottom right. Radial180: the edge 0 bottom, 1 left, 2 top,
  // 3 right. Radial360: the start direction 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  float fillAmount = 1.0f;
  bool fillClockwise = true;
  bool fillCenter = true;
  bool preserveAspect = false;

  // Gives the rect the sprite's own size.
  void SetNativeSize() override;

  void Fields(FieldVisitor& visitor) override;

 protected:
  void Populate(GraphicDrawer& drawer, glm::vec4 drawColor) override;

 private:
  void Simple(GraphicDrawer& drawer, Rect r, glm::vec4 c);
  void Sliced(GraphicDrawer& drawer, Rect r, glm::vec4 c);
  void Filled(GraphicDrawer& drawer, Rect r, glm::vec4 c);
  void Radial(GraphicDrawer& drawer, Rect r, glm::vec4 c);
  glm::vec2 UV(glm::vec2 relative) const;
  Texture* texture() const;
};

PEGDROP_ENUM_JSON(Image::Type, "Simple", "Sliced", "Filled")
PEGDROP_ENUM_JSON(Image::FillMethod, "Horizontal", "Vertical", "Radial90", "Radial180", "Radial360")

}  // namespace platform

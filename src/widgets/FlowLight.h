#pragma once
// A slanted band of light that sweeps across the image on the same object, again and again. It is
// drawn over the image, in the shape of the image's own picture.
#include <glm/glm.hpp>

#include "platform/ui/Graphic.h"
#include "widgets/FlowLightMaterial.h"

class FlowLight final : public platform::Graphic {
 public:
  FlowLight();

  glm::vec4 lightColor{1.0f};
  float startDelay = 0;
  float startOffset = 0;
  float endOffset = 0;
  float duration = 1;
  float interval = 0;
  float power = 0.35f;
  float skew = 0.5f;
  float widthRate = 8;
  float lengthlitandlar = 0;

  const FlowLightMaterial& material() const { return material_; }

  void Start() override;
  bool Raycast(glm::vec2 localPoint, glm::vec2 screenPoint) const override { return false; }
  void Fields(platform::FieldVisitor& v) override;

 protected:
  void Populate(platform::GraphicDrawer& drawer, glm::vec4 drawColor) override;

 private:
  platform::Coroutine Sweep();
  // One band: centre offset and half width in image widths, at an opacity.
  void DrawBand(platform::GraphicDrawer& drawer, float centre, float halfWidth, glm::vec4 color);

  FlowLightMaterial material_;
};

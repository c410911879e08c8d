/*
 * Draws a graphic through a GraphicDrawer, which maps local pieces to the target and hands them to
 * the renderer. Render works out the final colour, then calls the subclass's Populate once per
 * outline copy and once for the graphic itself, so a subclass emits its shape without knowing
 * about outlines.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Outline.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"

namespace platform {

// The offset is added before the matrix, so it scales and turns with the graphic.
glm::vec2 GraphicDrawer::Map(glm::vec2 local) const { return glm::vec2(m_ * glm::vec4(local + offset_, 0.0f, 1.0f)); }

void GraphicDrawer::Quad(Texture* texture, glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi, glm::vec4 color) {
  // Empty or inverted rectangles draw nothing, so callers may pass zero-width pieces.
  if (hi.x <= lo.x || hi.y <= lo.y) return;
  // Corners run lo, top left, hi, bottom right; uv below must keep the same order.
  const glm::vec2 position[4] = {Map(lo), Map({lo.x, hi.y}), Map(hi), Map({hi.x, lo.y})};
  const glm::vec2 uv[4] = {uvLo, {uvLo.x, uvHi.y}, uvHi, {uvHi.x, uvLo.y}};
  renderer_.DrawQuad(texture, position, uv, color);
}

void GraphicDrawer::Triangle(Texture* texture, const glm::vec2 position[3], const glm::vec2 uv[3], glm::vec4 color) {
  const glm::vec2 mapped[3] = {Map(position[0]), Map(position[1]), Map(position[2])};
  renderer_.DrawTriangle(texture, mapped, uv, color);
}

// The lengths of the matrix's x and y columns are the scales; scales of 2 and 3 give 3.
float GraphicDrawer::pixelScale() const {
  float sx = glm::length(glm::vec2(m_[0]));
  float sy = glm::length(glm::vec2(m_[1]));
  return std::max(sx, sy);
}

RectTransform& Graphic::rectTransform() const { return *gameObject().rectTransform(); }

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

void Graphic::Render(Renderer& renderer, const glm::mat4& localToTarget, float groupAlpha) {
  glm::vec4 drawColor = color * tint_;
  drawColor.a *= groupAlpha;
  // Returning here skips the outlines too.
  if (drawColor.a <= 0.0f) return;
  GraphicDrawer drawer(renderer, localToTarget);
  // Outline: four copies in the effect colour around the graphic, under it.
  for (auto& component : gameObject().components()) {
    auto* outline = dynamic_cast<Outline*>(component.get());
    if (!outline || !outline->enabled() || outline->IsDestroyed()) continue;
    glm::vec4 effect = outline->effectColor;
    // The outline fades with the graphic: effect alpha 0.5 at draw alpha 0.5 gives 0.25.
    effect.a *= drawColor.a;
    glm::vec2 d = outline->effectDistance;
    for (glm::vec2 offset : {glm::vec2(d.x, d.y), glm::vec2(d.x, -d.y), glm::vec2(-d.x, d.y), glm::vec2(-d.x, -d.y)}) {
      drawer.set_offset(offset);
      Populate(drawer, effect);
    }
    drawer.set_offset(glm::vec2(0.0f));
  }
  Populate(drawer, drawColor);
}

bool Graphic::Raycast(glm::vec2 localPoint, glm::vec2 screenPoint) const {
  // The filter is asked about points inside the rect only.
  if (!rectTransform().rect().Contains(localPoint)) return false;
  return !raycastFilter || raycastFilter(screenPoint);
}

void Graphic::Fields(FieldVisitor& v) {
  v.Field("color", color);
  v.Field("raycastTarget", raycastTarget);
}

}  // namespace platform

#pragma once
// Base of everything an interface draws (images, texts). A graphic fills its rect transform;
// its drawn colour is color x tint (the pressed or disabled look of a control) x the opacity of
// its canvas groups. Raycast targets receive pointer events.
#include <functional>
#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/RectTransform.h"

namespace platform {

class Canvas;
class Renderer;
class Texture;

// Draws a graphic's pieces given in its local rect space.
class GraphicDrawer {
 public:
  GraphicDrawer(Renderer& renderer, const glm::mat4& localToTarget) : renderer_(renderer), m_(localToTarget) {}

  // An axis-aligned rectangle lo..hi with texture coordinates uvLo (at lo) .. uvHi (at hi).
  void Quad(Texture* texture, glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi, glm::vec4 color);
  void Triangle(Texture* texture, const glm::vec2 position[3], const glm::vec2 uv[3], glm::vec4 color);
  // Target pixels per local unit (for text, which renders at the size it is shown).
  float pixelScale() const;
  // Shifts everything drawn (shadow and outline copies), in local units.
  void set_offset(glm::vec2 offset) { offset_ = offset; }

 private:
  glm::vec2 Map(glm::vec2 local) const;
  Renderer& renderer_;
  glm::mat4 m_;
  glm::vec2 offset_{0.0f};
};

class Graphic : public Behaviour {
 public:
  glm::vec4 color{1.0f};
  bool raycastTarget = true;
  // May veto a hit at a screen point (a mask with a hole lets touches through the hole).
  std::function<bool(glm::vec2 screenPoint)> raycastFilter;

  RectTransform& rectTransform() const;
  // The nearest canvas above, null when the graphic is not under one.
  Canvas* canvas() const;
  glm::vec4 tint() const { return tint_; }
  void set_tint(glm::vec4 tint) { tint_ = tint; }

  // Draws with its effects; groupAlpha is the product of the canvas groups above.
  void Render(Renderer& renderer, const glm::mat4& localToTarget, float groupAlpha);
  // Whether a point (local rect space, and the same point in screen pixels) hits the graphic.
  virtual bool Raycast(glm::vec2 localPoint, glm::vec2 screenPoint) const;
  virtual void SetNativeSize() {}

  void Fields(FieldVisitor& visitor) override;

 protected:
  // Emits the graphic's pieces in the given colour.
  virtual void Populate(GraphicDrawer& drawer, glm::vec4 drawColor) = 0;

 private:
  glm::vec4 tint_{1.0f};
};

}  // namespace platform

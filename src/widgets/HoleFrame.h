#pragma once
// What the two screen masks share: a rectangle drawn with a rectangular hole (eight triangles
// between the outer corners 0-3 and the hole's corners 4-7), and the test whether a screen point
// falls into a rect.
#include <glm/glm.hpp>

#include "platform/engine/RectTransform.h"
#include "platform/ui/Graphic.h"

namespace HoleFrame {

// Corners in the order bottom left, top left, top right, bottom right. With a corner radius the
// hole's corners are rounded, so that a rounded frame drawn around it leaves nothing square showing.
void Draw(platform::GraphicDrawer& drawer, const platform::Rect& outer, glm::vec2 holeMin, glm::vec2 holeMax,
          glm::vec4 color, float cornerRadius = 0.0f);

// Whether the screen point lies in rect, as seen through the canvas of graphic.
bool Contains(const platform::Graphic& graphic, const platform::RectTransform& rect, glm::vec2 screenPoint);

}  // namespace HoleFrame

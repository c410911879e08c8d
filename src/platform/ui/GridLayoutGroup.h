#pragma once
// Places the active children of its rect in a grid of equal cells, row by row (or column by
// column) from the top left, inside a padding; the number of columns follows the width or is
// fixed. Children are anchored at the top left and sized to the cell; the layout is applied each
// frame after the game's updates, and on demand.
#include <glm/glm.hpp>

#include "platform/engine/EnumJson.h"
#include "platform/ui/Text.h"
#include "platform/engine/Component.h"

namespace platform {

class GridLayoutGroup final : public Behaviour {
 public:
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  glm::vec4 padding{0.0f};  // left, right, top, bottom
  glm::vec2 cellSize{100.0f, 100.0f};
  glm::vec2 spacing{0.0f};
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  void ApplyLayout();
  void OnEnable() override { ApplyLayout(); }
  void LateUpdate() override { ApplyLayout(); }
  void Fields(FieldVisitor& visitor) override;
};

PEGDROP_ENUM_JSON(GridLayoutGroup::Axis, "Horizontal", "Vertical")
PEGDROP_ENUM_JSON(GridLayoutGroup::Constraint, "Flexible", "FixedColumnCount", "FixedRowCount")

}  // namespace platform

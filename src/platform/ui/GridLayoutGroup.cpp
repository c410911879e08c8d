/*
 * Computes a grid from the number of active children and the padded rect, then writes anchors,
 * size and position into each of those children. ApplyLayout first settles columns and rows, then
 * aligns the whole block, then places the cells. It keeps no state between calls, so repeating it
 * every frame follows changes in children or size.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"

namespace platform {
PEGDROP_REGISTER_COMPONENT(GridLayoutGroup);

void GridLayoutGroup::ApplyLayout() {
  RectTransform* self = gameObject().rectTransform();
  if (!self) return;
  int count = 0;
  for (Transform* child : transform().children())
    if (child->gameObject().activeSelf() && child->gameObject().rectTransform()) ++count;
  if (count == 0) return;
  Rect r = self->rect();
  glm::vec2 area{r.width - padding.x - padding.y, r.height - padding.z - padding.w};
  glm::vec2 step = cellSize + spacing;
  int fixed = std::max(1, constraintCount);
  int columns, rows;
  if (constraint == Constraint::FixedColumnCount) {
    // Capped at the child count so that alignment uses occupied columns: 2 children with 3 fixed
    // columns make a block 2 wide.
    columns = std::min(fixed, count);
    // Division rounded up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    rows = (count + fixed - 1) / fixed;
  } else if (constraint == Constraint::FixedRowCount) {
    rows = std::min(fixed, count);
    columns = (count + fixed - 1) / fixed;
  } else if (startAxis == Axis::Horizontal) {
    // n cells have n - 1 gaps, so one spacing is added before dividing: width 320, cell 100 and
    // spacing 10 give 330 / 110 = 3. The 0.001 keeps an exact fit from rounding down.
    columns = std::clamp(static_cast<int>(std::floor((area.x + spacing.x + 0.001f) / step.x)), 1, count);
    rows = (count + columns - 1) / columns;
  } else {
    rows = std::clamp(static_cast<int>(std::floor((area.y + spacing.y + 0.001f) / step.y)), 1, count);
    columns = (count + rows - 1) / rows;
  }
  glm::vec2 block{columns * step.x - spacing.x, rows * step.y - spacing.y};
  int anchor = static_cast<int>(childAlignment);
  // The value splits into thirds: 5 gives x = 1 and y = 0.5.
  glm::vec2 align{static_cast<float>(anchor % 3) * 0.5f, static_cast<float>(anchor / 3) * 0.5f};  // from the top left
  glm::vec2 start{padding.x + (area.x - block.x) * align.x, padding.z + (area.y - block.y) * align.y};
  int index = 0;
  for (Transform* child : transform().children()) {
    RectTransform* rt = child->gameObject().rectTransform();
    // Must match the test in the counting loop, or index would run past the grid.
    if (!child->gameObject().activeSelf() || !rt) continue;
    int column = startAxis == Axis::Horizontal ? index % columns : index / rows;
    int row = startAxis == Axis::Horizontal ? index / columns : index % rows;
    ++index;
    rt->anchorMin = rt->anchorMax = {0.0f, 1.0f};
    rt->sizeDelta = cellSize;
    glm::vec2 topLeft = start + glm::vec2(column * step.x, row * step.y);
    // Offsets grow downwards while anchored y grows upwards, hence the minus. A 100 x 100 first
    // cell with a centred pivot and no padding lands at (50, -50).
    rt->anchoredPosition = {topLeft.x + cellSize.x * rt->pivot.x, -(topLeft.y + cellSize.y * (1.0f - rt->pivot.y))};
  }
}

void GridLayoutGroup::Fields(FieldVisitor& v) {
  v.Field("padding", padding);
  v.Field("cellSize", cellSize);
  v.Field("spacing", spacing);
  v.Field("startAxis", startAxis);
  v.Field("constraint", constraint);
  v.Field("constraintCount", constraintCount);
  v.Field("childAlignment", childAlignment);
}

}  // namespace platform

/*
 * Shows a long list with few children by giving those that are no longer needed new entries as the
 * user scrolls. Init comes first: it measures the view, sizes the content for the whole list and
 * takes the children. Each later scroll change works out which range of entries should be live,
 * and Show places and reports every child that gets a new one. children_ and indices_ run in
 * parallel, so one position in both describes one child.
 */
#include "widgets/GridScroller.h"

#include <algorithm>
#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/ui/GridLayoutGroup.h"
#include "widgets/ItemWindow.h"

PEGDROP_REGISTER_COMPONENT(GridScroller);

void GridScroller::Fields(platform::FieldVisitor& v) { v.Field("itemTemplate", itemTemplate); }

glm::vec2 GridScroller::PositionOf(int index) const {
  glm::vec2 step = cellSize_ + spacing_;
  // Rows fill first when scrolling vertically, columns when scrolling horizontally.
  int across = Vertical() ? columns_ : rows_;
  int line = index / across, slot = index % across;
  return Vertical() ? glm::vec2(slot * step.x, -line * step.y) : glm::vec2(line * step.x, -slot * step.y);
}

void GridScroller::Init(int itemCount) {
  scrollRect_ = GetComponent<platform::ScrollRect>();
  if (!scrollRect_ || !scrollRect_->content) {
    platform::Log::Error("GridScroller on \"{}\" needs a scroll rect with a content beside it", gameObject().name());
    return;
  }
  platform::RectTransform& content = *scrollRect_->content;
  if (auto* grid = content.gameObject().GetComponent<platform::GridLayoutGroup>()) {
    cellSize_ = grid->cellSize;
    spacing_ = grid->spacing;
    // Left on, the layout group would compete with the positions set in Show.
    grid->set_enabled(false);
  }
  ItemWindow::ReturnAll(children_);
  indices_.clear();
  itemCount_ = std::max(itemCount, 0);

  platform::RectTransform* view = scrollRect_->viewport ? scrollRect_->viewport.get() : gameObject().rectTransform();
  glm::vec2 viewSize = view ? view->rect().size() : glm::vec2(0.0f);
  glm::vec2 step = cellSize_ + spacing_;
  // The added spacing accounts for n cells having just n - 1 gaps: a view of 320 with cells of 100
  // and gaps of 10 gives 330 / 110 = 3. The minimum of 1 keeps later divisions by this count
  // valid.
  columns_ = std::max(1, static_cast<int>((viewSize.x + spacing_.x) / step.x));
  rows_ = std::max(1, static_cast<int>((viewSize.y + spacing_.y) / step.y));
  if (Vertical())
    rows_ += 2;
  else
    columns_ += 2;

  int across = Vertical() ? columns_ : rows_;
  // Rounds up, so 10 entries at 3 across need 4 lines, and an empty list needs none.
  int lines = (itemCount_ + across - 1) / across;
  content.anchorMin = content.anchorMax = content.pivot = {0.0f, 1.0f};
  content.anchoredPosition = glm::vec2(0.0f);
  if (Vertical())
    content.sizeDelta.y = std::max(lines * step.y - spacing_.y, 0.0f);
  else
    content.sizeDelta.x = std::max(lines * step.x - spacing_.x, 0.0f);

  int count = std::min(columns_ * rows_, itemCount_);
  for (int i = 0; i < count; ++i) {
    platform::GameObject* go = ItemWindow::TakeItem(itemTemplate, content, count);
    if (!go) break;
    if (auto* rect = go->rectTransform()) {
      rect->anchorMin = rect->anchorMax = rect->pivot = {0.0f, 1.0f};
      rect->sizeDelta = cellSize_;
    }
    children_.emplace_back(go);
    // A placeholder, since Show writes into this slot and it must exist by then.
    indices_.push_back(-1);
    Show(i, i);
  }
  lastOffset_ = 0;
  // Init can run again, and a second listener would handle each scroll twice.
  if (!listener_) listener_ = scrollRect_->onValueChanged.AddListener([this](glm::vec2) { OnScroll(); });
}

void GridScroller::Show(int child, int index) {
  platform::GameObject& go = *children_[child];
  indices_[child] = index;
  go.set_name(std::to_string(index));
  if (auto* rect = go.rectTransform()) rect->anchoredPosition = PositionOf(index);
  // Called last, so the handler sees the child already named and placed.
  if (onItemChange) onItemChange(go, index);
}

void GridScroller::OnScroll() {
  if (children_.empty()) return;
  glm::vec2 p = scrollRect_->content->anchoredPosition;
  // Scrolling right moves the content towards negative x; the sign change makes the offset grow
  // with progress in both directions.
  float offset = Vertical() ? p.y : -p.x;
  float step = Vertical() ? cellSize_.y + spacing_.y : cellSize_.x + spacing_.x;
  int across = Vertical() ? columns_ : rows_;
  int liveLines = Vertical() ? rows_ : columns_;
  int lines = (itemCount_ + across - 1) / across;
  // One spare line stays before the view, one after it.
  int first = std::clamp(ItemWindow::FirstLine(offset, 0, step, step), 0, std::max(lines - liveLines, 0)) * across;
  // With 10 entries, 3 across and 3 live lines, first stops at 3 and end at 10 rather than 12, so
  // two of the 9 children have no entry in the range.
  int end = std::min(itemCount_, first + static_cast<int>(children_.size()));
  for (auto [child, index] : ItemWindow::Reassign(indices_, first, end, offset >= lastOffset_))
    if (children_[child]) Show(child, index);
  lastOffset_ = offset;
}

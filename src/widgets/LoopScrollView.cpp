/*
 * Lays entries out on a grid inside a scroll rect's content and moves a fixed set of items over
 * it. Init sizes the content, takes enough items to cover the view and subscribes to the scroll
 * rect; from then on each scroll event runs OnScroll, which computes the window and calls Place
 * for the items that change entry. The items' own id fields record what is shown, so an UpdateItem
 * override must keep id current.
 */
#include "widgets/LoopScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "widgets/ItemWindow.h"

PEGDROP_REGISTER_COMPONENT(LoopScrollView);

bool LoopScrollView::Vertical() const { return !scrollRect_ || scrollRect_->vertical; }

// Reads cellSize, so Init has to set that first.
float LoopScrollView::Margin() const {
  return std::max(preloadThreshold, (Vertical() ? cellSize.y : cellSize.x) / 2);
}

// Scrolling towards the end raises the content's y but lowers its x, hence the sign change for
// horizontal lists.
float LoopScrollView::Offset() const {
  if (!scrollRect_ || !scrollRect_->content) return 0;
  glm::vec2 p = scrollRect_->content->anchoredPosition;
  return Vertical() ? p.y : -p.x;
}

glm::vec2 LoopScrollView::PositionOf(int index) const {
  int n = std::max(itemCountPerUnit, 1);
  int line = index / n, slot = index % n;
  if (Vertical())
    return {startPositionX + cellSize.x * slot, -vBlank.x - cellSize.y * (line + 0.5f)};
  return {hBlank.x + cellSize.x * (line + 0.5f), startPositionY - cellSize.y * slot};
}

void LoopScrollView::Init(int count) {
  scrollRect_ = GetComponent<platform::ScrollRect>();
  if (!scrollRect_ || !scrollRect_->content) {
    platform::Log::Error("LoopScrollView on \"{}\" needs a scroll rect with a content beside it", gameObject().name());
    return;
  }
  ItemWindow::ReturnAll(itemList);

  totalCount = std::max(count, 0);
  int n = std::max(itemCountPerUnit, 1);
  cellSize = itemSize + spaceing;
  int lines = (totalCount + n - 1) / n;
  platform::RectTransform& content = *scrollRect_->content;
  platform::RectTransform* view = scrollRect_->viewport ? scrollRect_->viewport.get() : gameObject().rectTransform();
  viewBoundRect = view ? view->rect() : platform::Rect{};
  float viewLength = Vertical() ? viewBoundRect.height : viewBoundRect.width;
  float cell = Vertical() ? cellSize.y : cellSize.x;
  // A view of 500 with cell 100 and margin 50 needs ceil(600 / 100) = 6 lines. Without a positive
  // cell length, every line gets its items.
  int liveLines = cell > 0 ? static_cast<int>(std::ceil((viewLength + 2 * Margin()) / cell)) : lines;
  int live = std::min(totalCount, liveLines * n);

  if (Vertical()) {
    content.sizeDelta = {hBlank.x + cellSize.x * n + hBlank.y, vBlank.x + cellSize.y * lines + vBlank.y};
    content.anchorMin = content.anchorMax = content.pivot = {0.5f, 1.0f};
    // Positions count from the content's middle here: two columns of 100 without blanks start at
    // -100 + 50 = -50.
    startPositionX = hBlank.x - content.sizeDelta.x / 2 + cellSize.x / 2;
  } else {
    content.sizeDelta = {hBlank.x + cellSize.x * lines + hBlank.y, vBlank.x + cellSize.y * n + vBlank.y};
    content.anchorMin = content.anchorMax = content.pivot = {0.0f, 0.5f};
    startPositionY = content.sizeDelta.y / 2 - vBlank.x - cellSize.y / 2;
  }
  content.anchoredPosition = glm::vec2(0.0f);
  scrollRect_->StopMovement();

  for (int i = 0; i < live; ++i) {
    LoopScrollViewItem* item = ItemWindow::TakeListItem(itemTemplate, content, live, gameObject().name());
    // A shorter itemList still works, as OnScroll sizes its window by the items actually taken.
    if (!item) break;
    itemList.emplace_back(item);
    Place(*item, i);
  }
  lastPosition = Offset();
  // Subscribed on the first successful Init only; repeating it would run OnScroll several times
  // per event.
  if (!listener_) listener_ = scrollRect_->onValueChanged.AddListener([this](glm::vec2) { OnScroll(); });
}

// The item is positioned and active before UpdateItem runs, so overrides can rely on both.
void LoopScrollView::Place(LoopScrollViewItem& item, int index) {
  auto* rect = item.gameObject().rectTransform();
  if (rect) {
    rect->anchorMin = rect->anchorMax = Vertical() ? glm::vec2(0.5f, 1.0f) : glm::vec2(0.0f, 0.5f);
    rect->anchoredPosition = PositionOf(index);
  }
  item.gameObject().SetActive(true);
  item.UpdateItem(index);
}

void LoopScrollView::OnScroll() {
  if (itemList.empty()) return;
  int n = std::max(itemCountPerUnit, 1);
  int lines = (totalCount + n - 1) / n;
  int liveLines = (static_cast<int>(itemList.size()) + n - 1) / n;
  float offset = Offset();
  float blank = Vertical() ? vBlank.x : hBlank.x;
  float cell = Vertical() ? cellSize.y : cellSize.x;
  // The clamp keeps the last window full: 20 entries in pairs make 10 lines, so with 12 items (6
  // lines) the first line is at most 4, entry 8.
  int first = std::clamp(ItemWindow::FirstLine(offset, blank, Margin(), cell), 0, std::max(lines - liveLines, 0)) * n;
  int end = std::min(totalCount, first + static_cast<int>(itemList.size()));
  std::vector<int> shown;
  for (auto& item : itemList) shown.push_back(item ? item->id : -1);
  for (auto [item, entry] : ItemWindow::Reassign(shown, first, end, offset >= lastPosition))
    if (itemList[item]) Place(*itemList[item], entry);
  lastPosition = offset;
  indexUpdateEvent.Invoke(0);
}

// p is the raw content coordinate, as GetScrollPosition returns it: a horizontal list scrolled 300
// from its start is at -300. Movement is stopped so that a running slide does not carry the
// content away from p.
void LoopScrollView::SetScrollPosition(float p) {
  if (!scrollRect_ || !scrollRect_->content) return;
  glm::vec2& position = scrollRect_->content->anchoredPosition;
  if (Vertical())
    position.y = p;
  else
    position.x = p;
  scrollRect_->StopMovement();
  OnScroll();
}

float LoopScrollView::GetScrollPosition() const {
  if (!scrollRect_ || !scrollRect_->content) return 0;
  return Vertical() ? scrollRect_->content->anchoredPosition.y : scrollRect_->content->anchoredPosition.x;
}

// Keeps positions and totalCount; a changed number of entries needs Init.
void LoopScrollView::RefreshAll() {
  for (auto& item : itemList)
    if (item && item->id >= 0) item->UpdateItem(item->id);
}

// Has no effect before Init, which finds the scroll rect.
void LoopScrollView::SetScrollEnable(bool enable) {
  if (scrollRect_) scrollRect_->set_enabled(enable);
}

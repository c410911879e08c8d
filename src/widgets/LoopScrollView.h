#pragma once
// A list or grid inside a scroll rectangle that shows many entries with few items: only the items
// that fit in the view (plus a margin) exist, and an item that scrolls out on one side is moved to
// the other side and filled with the entry that comes into view there. Vertical or horizontal, as
// the scroll rectangle scrolls, with itemCountPerUnit items per row (or column).
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ScrollRect.h"
#include "widgets/LoopScrollViewBase.h"
#include "widgets/LoopScrollViewItem.h"

class LoopScrollView final : public LoopScrollViewBase {
 public:
  LoopScrollView() { itemCountPerUnit = 2; }

  int totalCount = 0;
  std::vector<platform::Ref<LoopScrollViewItem>> itemList;
  glm::vec2 cellSize{0.0f};
  platform::Rect viewBoundRect;
  float lastPosition = 0;
  float startPositionX = 0, startPositionY = 0;

  // Lays out totalCount entries from the start and fills the items that fit.
  void Init(int totalCount);
  // Puts the content at p on the scroll axis and fills the items from the first entry in view.
  void SetScrollPosition(float p);
  float GetScrollPosition() const;
  // Fills every live item again with its own entry.
  void RefreshAll();
  void SetScrollEnable(bool enable);

  // Where entry i sits in the content.
  glm::vec2 PositionOf(int index) const;

 private:
  bool Vertical() const;
  // How far the view has scrolled past the list's start.
  float Offset() const;
  // The margin kept filled beyond each edge: at least half an item, so an item leaves only when it
  // is out of sight.
  float Margin() const;
  void OnScroll();
  void Place(LoopScrollViewItem& item, int index);

  platform::Ref<platform::ScrollRect> scrollRect_;
  int listener_ = 0;
};

/*
 * Keeps a few pages of items around the content's origin and turns a horizontal drag into a move
 * of one page. Init takes the items and Fill places them; OnBeginDrag, OnDrag and OnEndDrag move
 * the content, and a tween finishes the slide. Settle then changes the group, puts the content
 * back at the origin and refills. state_ guards this order: a new drag is accepted only in
 * ReadyToScroll, to which Settle and Init return it.
 */
#include "widgets/LoopScrollViewGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/IfAlive.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransformUtility.h"
#include "widgets/ItemWindow.h"

PEGDROP_REGISTER_COMPONENT(LoopScrollViewGroup);

void LoopScrollViewGroup::Fields(platform::FieldVisitor& v) {
  v.Field("groupCapacity", groupCapacity);
  v.Field("groundCount", groundCount);
  v.Field("slideSpeed", slideSpeed);
  v.Field("vertical", vertical);
  v.Field("content", content);
  v.Field("hBlank", hBlank);
  v.Field("vBlank", vBlank);
  v.Field("itemTemplate", itemTemplate);
  v.Field("itemScale", itemScale);
}

// Rounds up, so 10 entries in groups of 4 make 3 groups, the last one partly filled.
int LoopScrollViewGroup::GroupCount() const {
  int capacity = std::max(groupCapacity, 1);
  return (totalCount_ + capacity - 1) / capacity;
}

float LoopScrollViewGroup::PageWidth() const {
  auto* rect = gameObject().rectTransform();
  return rect ? rect->rect().width : 0.0f;
}

void LoopScrollViewGroup::Init(int totalCount) {
  if (!content) {
    platform::Log::Error("LoopScrollViewGroup on \"{}\" has no content", gameObject().name());
    return;
  }
  ItemWindow::ReturnAll(items_);
  totalCount_ = std::max(totalCount, 0);
  groupIndex_ = 0;
  state_ = State::ReadyToScroll;
  content->anchoredPosition = glm::vec2(0.0f);
  int capacity = std::max(groupCapacity, 1);
  // Does not depend on the number of entries; Fill hides the items that have none.
  int live = std::max(groundCount, 1) * capacity;
  for (int i = 0; i < live && totalCount_ > 0; ++i) {
    LoopScrollViewItem* item = ItemWindow::TakeListItem(itemTemplate, *content, live, gameObject().name());
    if (!item) break;
    // Replaces the scale of 1 that TakeItem has set.
    item->transform().set_localScale(glm::vec3(itemScale, itemScale, 1.0f));
    items_.emplace_back(item);
  }
  Fill();
}

void LoopScrollViewGroup::Fill() {
  int groups = GroupCount();
  if (groups == 0) return;
  int capacity = std::max(groupCapacity, 1);
  float page = PageWidth();
  float slot = (page - hBlank.x - hBlank.y) / capacity;
  // Pages to the left of the shown one: 3 live groups give offsets -1, 0, 1, and 4 give -1, 0, 1,
  // 2.
  int before = (std::max(groundCount, 1) - 1) / 2;
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    if (!items_[i]) continue;
    int pageOffset = i / capacity - before, k = i % capacity;
    // % keeps the sign in C++, so groups is added before the second one: group 0 with offset -1 of
    // 3 becomes 2. With two groups, both neighbours show the same group.
    int group = ((groupIndex_ + pageOffset) % groups + groups) % groups;
    int entry = group * capacity + k;
    // On a page 600 wide with 3 slots and no blanks, the shown page's items sit at -200, 0 and
    // 200. Unequal top and bottom blanks shift the row by half their difference.
    if (auto* rect = items_[i]->gameObject().rectTransform())
      rect->anchoredPosition = {pageOffset * page - page / 2 + hBlank.x + slot * (k + 0.5f), (vBlank.y - vBlank.x) / 2};
    // With 10 entries in groups of 4, the last group's slots 2 and 3 would be entries 10 and 11
    // and are hidden. Activity is set on every fill because the same item may be needed for
    // another group.
    bool used = entry < totalCount_;
    items_[i]->gameObject().SetActive(used);
    if (used) items_[i]->UpdateItem(entry);
  }
}

// Measures in this object's rect, not in the content, whose own movement would distort the drag
// distance.
bool LoopScrollViewGroup::LocalX(glm::vec2 screenPoint, float& x) const {
  auto* rect = gameObject().rectTransform();
  if (!rect) return false;
  platform::Canvas* canvas = gameObject().GetComponentInParent<platform::Canvas>();
  glm::vec2 local;
  if (!platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint,
                                                                        canvas ? canvas->DrawCamera() : nullptr, local))
    return false;
  x = local.x;
  return true;
}

void LoopScrollViewGroup::OnBeginDrag(platform::PointerEventData& eventData) {
  // A refused drag leaves state_ alone, so the drag and end events that follow are ignored too.
  if (state_ != State::ReadyToScroll || !content || GroupCount() < 2) return;
  if (!LocalX(eventData.pressPosition, dragStartX_)) return;
  contentStartX_ = content->anchoredPosition.x;
  state_ = State::Scrolling;
  onScrollBegin.Invoke();
}

void LoopScrollViewGroup::OnDrag(platform::PointerEventData& eventData) {
  float x;
  if (state_ != State::Scrolling || !LocalX(eventData.position, x)) return;
  // At most one page either way: one swipe moves one group.
  float page = PageWidth();
  content->anchoredPosition.x = std::clamp(contentStartX_ + (x - dragStartX_), -page, page);
}

void LoopScrollViewGroup::OnEndDrag(platform::PointerEventData&) {
  if (state_ != State::Scrolling) return;
  state_ = State::Slide;
  float moved = content->anchoredPosition.x - contentStartX_;
  // There is no minimum distance. Dragging left by 100 on a page of 600 gives step 1 and target
  // -600; the remaining 500 take 0.2 s at speed 2500.
  int step = moved < 0 ? 1 : (moved > 0 ? -1 : 0);
  float target = -step * PageWidth();
  float distance = std::abs(target - content->anchoredPosition.x);
  state_ = State::Stop;
  // The callbacks hold their own reference to content and test it, since it may be gone before the
  // tween ends.
  platform::Tween::To<float>(*content, [c = content] { return c ? c->anchoredPosition.x : 0.0f; },
                             [c = content](float x) {
                               if (c) c->anchoredPosition.x = x;
                             },
                             target, slideSpeed > 0 ? distance / slideSpeed : 0.0f)
      .SetUpdate(true)
      .OnComplete(platform::IfAlive(this, [step](LoopScrollViewGroup& self) { self.Settle(step); }));
}

// The slid-in page moves to the origin as the content jumps back, so the picture stays the same.
// Step 0 still has to come through here to leave the Stop state.
void LoopScrollViewGroup::Settle(int step) {
  int groups = GroupCount();
  if (groups > 0) groupIndex_ = ((groupIndex_ + step) % groups + groups) % groups;
  content->anchoredPosition.x = 0;
  Fill();
  if (step != 0) onGroupChange.Invoke(groupIndex_);
  // Set before onScrollEnd, so its handlers see a pager that accepts drags; onGroupChange handlers
  // still see Stop.
  state_ = State::ReadyToScroll;
  onScrollEnd.Invoke();
}

/*
 * Runs a recycling list from its own offset_ instead of a scroll rect. Drags and the slide in
 * LateUpdate both go through ScrollBy, which limits the offset and calls Refresh to move the
 * content and refill items. virtualIndex_ runs parallel to items_ and holds places in an unwrapped
 * list, which may be negative or exceed the entry count when looping; they are wrapped to real
 * entries just before UpdateItem.
 */
#include "widgets/LoopScrollViewInfinite.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransformUtility.h"
#include "widgets/ItemWindow.h"

PEGDROP_REGISTER_COMPONENT(LoopScrollViewInfinite);

namespace {
constexpr float kStopSpeed = 1.0f;  // units per second below which a slide ends
// No place yet: virtual places may be negative in a looping list.
constexpr int kNone = std::numeric_limits<int>::min();
}

void LoopScrollViewInfinite::Fields(platform::FieldVisitor& v) {
  v.Field("content", content);
  v.Field("vertical", vertical);
  v.Field("isLoop", isLoop);
  v.Field("inertia", inertia);
  LoopScrollViewBase::Fields(v);
}

// Zero when all lines fit. Ten lines of 100 with blanks of 20 in total and a view of 500 allow
// 520.
float LoopScrollViewInfinite::MaxOffset() const {
  int n = std::max(itemCountPerUnit, 1);
  int lines = (totalCount_ + n - 1) / n;
  float length = (vertical ? vBlank.x + vBlank.y : hBlank.x + hBlank.y) + Cell() * lines;
  return std::max(length - viewLength_, 0.0f);
}

void LoopScrollViewInfinite::Init(int totalCount) {
  auto* view = gameObject().rectTransform();
  if (!content || !view) {
    platform::Log::Error("LoopScrollViewInfinite on \"{}\" needs a rect and a content", gameObject().name());
    return;
  }
  ItemWindow::ReturnAll(items_);
  virtualIndex_.clear();
  totalCount_ = std::max(totalCount, 0);
  offset_ = velocity_ = 0;
  viewLength_ = vertical ? view->rect().height : view->rect().width;
  content->anchorMin = content->anchorMax = content->pivot = vertical ? glm::vec2(0.5f, 1.0f) : glm::vec2(0.0f, 0.5f);
  int n = std::max(itemCountPerUnit, 1);
  float margin = std::max(preloadThreshold, Cell() / 2);
  // A cell length of zero or less yields no items, and Refresh then returns early.
  int lines = Cell() > 0 ? static_cast<int>(std::ceil((viewLength_ + 2 * margin) / Cell())) : 0;
  // A looping list covers the view even with few entries, so one entry may show in several items.
  int live = isLoop ? lines * n : std::min(totalCount_, lines * n);
  // Refresh divides by totalCount_ and relies on there being no items when it is 0.
  if (totalCount_ == 0) live = 0;
  for (int i = 0; i < live; ++i) {
    LoopScrollViewItem* item = ItemWindow::TakeListItem(itemTemplate, *content, live, gameObject().name());
    if (!item) break;
    items_.emplace_back(item);
    // kNone lies outside the windows Refresh builds, so its first run counts every item as free.
    virtualIndex_.push_back(kNone);
  }
  Refresh();
}

void LoopScrollViewInfinite::ScrollBy(float delta) {
  offset_ += delta;
  if (!isLoop) offset_ = std::clamp(offset_, 0.0f, MaxOffset());
  Refresh();
}

void LoopScrollViewInfinite::Refresh() {
  if (!content || items_.empty()) return;
  content->anchoredPosition = vertical ? glm::vec2(0.0f, offset_) : glm::vec2(-offset_, 0.0f);
  int n = std::max(itemCountPerUnit, 1);
  float cell = Cell();
  float margin = std::max(preloadThreshold, cell / 2);
  int liveLines = (static_cast<int>(items_.size()) + n - 1) / n;
  int first = ItemWindow::FirstLine(offset_, Blank(), margin, cell);
  if (!isLoop) first = std::clamp(first, 0, std::max((totalCount_ + n - 1) / n - liveLines, 0));
  int begin = first * n;
  int end = isLoop ? begin + static_cast<int>(items_.size()) : std::min(totalCount_, begin + static_cast<int>(items_.size()));
  // Callers of ScrollBy outside a drag or slide leave velocity_ at 0, which counts as towards the
  // end.
  bool towardEnd = velocity_ >= 0;
  for (auto [item, index] : ItemWindow::Reassign(virtualIndex_, begin, end, towardEnd)) {
    virtualIndex_[item] = index;
    int line = static_cast<int>(std::floor(static_cast<float>(index) / n)), slot = ((index % n) + n) % n;
    float along = Blank() + cell * (line + 0.5f);
    // Centres the slots across the list: 3 per line lie at -1, 0 and 1 cells, 2 per line at -0.5
    // and 0.5.
    float across = ((vertical ? itemSize.x + spaceing.x : itemSize.y + spaceing.y)) * (slot - (n - 1) / 2.0f);
    if (auto* rect = items_[item]->gameObject().rectTransform()) {
      rect->anchorMin = rect->anchorMax = content->pivot;
      rect->anchoredPosition = vertical ? glm::vec2(across, -along) : glm::vec2(along, -across);
    }
    // In a list of 10, place -1 shows entry 9 and place 10 shows entry 0.
    int entry = ((index % totalCount_) + totalCount_) % totalCount_;
    items_[item]->UpdateItem(entry);
    indexUpdateEvent.Invoke(entry);
  }
}

bool LoopScrollViewInfinite::LocalAlong(glm::vec2 screenPoint, float& along) const {
  auto* rect = gameObject().rectTransform();
  platform::Canvas* canvas = gameObject().GetComponentInParent<platform::Canvas>();
  glm::vec2 local;
  if (!rect || !platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                   *rect, screenPoint, canvas ? canvas->DrawCamera() : nullptr, local))
    return false;
  // Moving the finger up (or left) scrolls towards the end.
  along = vertical ? local.y : -local.x;
  return true;
}

void LoopScrollViewInfinite::OnBeginDrag(platform::PointerEventData& eventData) {
  // If the point cannot be converted, dragging_ stays false and OnDrag ignores the gesture.
  dragging_ = LocalAlong(eventData.pressPosition, dragLast_);
  velocity_ = 0;
}

void LoopScrollViewInfinite::OnDrag(platform::PointerEventData& eventData) {
  float along;
  if (!dragging_ || !LocalAlong(eventData.position, along)) return;
  float delta = along - dragLast_;
  dragLast_ = along;
  float dt = platform::Time::unscaledDeltaTime;
  // The last value before release becomes the slide's starting speed. It is set ahead of ScrollBy
  // because Refresh reads its sign; with no time elapsed, the earlier speed stays.
  if (dt > 0) velocity_ = delta / dt;
  ScrollBy(delta);
}

void LoopScrollViewInfinite::OnEndDrag(platform::PointerEventData&) { dragging_ = false; }

void LoopScrollViewInfinite::LateUpdate() {
  float dt = platform::Time::unscaledDeltaTime;
  if (dragging_ || velocity_ == 0 || dt <= 0) return;
  // The power makes the decay independent of frame rate: at inertia 0.3, a speed of 1000 is 300
  // after one second in any number of steps. Inertia 0 stops at once, 1 never slows down.
  velocity_ *= std::pow(std::clamp(inertia, 0.0f, 1.0f), dt);
  // Decay alone only approaches zero, so the slide needs this cut-off to end.
  if (std::abs(velocity_) < kStopSpeed) velocity_ = 0;
  float before = offset_;
  ScrollBy(velocity_ * dt);
  if (!isLoop && offset_ == before) velocity_ = 0;  // stopped at an end
}

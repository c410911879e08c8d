#pragma once
// A recycling list that moves its content itself: it follows drags, keeps sliding after release
// (inertia is the share of speed kept after one second) and, with isLoop, wraps from the last
// entry back to the first in both directions.
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventInterfaces.h"
#include "widgets/LoopScrollViewBase.h"
#include "widgets/LoopScrollViewItem.h"

class LoopScrollViewInfinite final : public LoopScrollViewBase,
                                     public platform::IBeginDragHandler,
                                     public platform::IDragHandler,
                                     public platform::IEndDragHandler {
 public:
  platform::Ref<platform::RectTransform> content;
  bool vertical = true;
  bool isLoop = false;
  float inertia = 0.3f;

  void Init(int totalCount);
  // Scrolls by delta units along the list (positive towards its end).
  void ScrollBy(float delta);
  float Offset() const { return offset_; }
  float velocity() const { return velocity_; }
  const std::vector<platform::Ref<LoopScrollViewItem>>& items() const { return items_; }

  void OnBeginDrag(platform::PointerEventData& eventData) override;
  void OnDrag(platform::PointerEventData& eventData) override;
  void OnEndDrag(platform::PointerEventData& eventData) override;
  void LateUpdate() override;
  void Fields(platform::FieldVisitor& v) override;

 private:
  float Cell() const { return vertical ? itemSize.y + spaceing.y : itemSize.x + spaceing.x; }
  float Blank() const { return vertical ? vBlank.x : hBlank.x; }
  float MaxOffset() const;
  bool LocalAlong(glm::vec2 screenPoint, float& along) const;
  // Puts the items on the lines in view; virtual lines beyond the ends wrap when looping.
  void Refresh();

  int totalCount_ = 0;
  float offset_ = 0, velocity_ = 0, viewLength_ = 0;
  float dragLast_ = 0;
  bool dragging_ = false;
  std::vector<platform::Ref<LoopScrollViewItem>> items_;
  std::vector<int> virtualIndex_;  // per item: its place in the unwrapped list
};

#pragma once
// A horizontal pager: the entries are split into groups of groupCapacity, one group fills the
// view, and a swipe slides to the next or the previous group, wrapping around at either end.
// groundCount groups are kept alive (the one shown and its neighbours).
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/UiEvent.h"
#include "widgets/LoopScrollViewItem.h"

class LoopScrollViewGroup final : public platform::Behaviour,
                                  public platform::IBeginDragHandler,
                                  public platform::IDragHandler,
                                  public platform::IEndDragHandler {
 public:
  enum class State { ReadyToScroll, Scrolling, Slide, Stop };

  int groupCapacity = 1;
  int groundCount = 3;
  float slideSpeed = 2500;
  bool vertical = false;  // paging is horizontal only
  platform::Ref<platform::RectTransform> content;
  glm::vec2 hBlank{0.0f};
  glm::vec2 vBlank{0.0f};
  std::string itemTemplate;
  float itemScale = 1;
  platform::UiEvent<> onScrollBegin;
  platform::UiEvent<> onScrollEnd;
  platform::UiEvent<int> onGroupChange;

  // Lays out totalCount entries and shows group 0.
  void Init(int totalCount);
  int GroupIndex() const { return groupIndex_; }
  int GroupCount() const;
  State state() const { return state_; }
  const std::vector<platform::Ref<LoopScrollViewItem>>& items() const { return items_; }

  void OnBeginDrag(platform::PointerEventData& eventData) override;
  void OnDrag(platform::PointerEventData& eventData) override;
  void OnEndDrag(platform::PointerEventData& eventData) override;
  void Fields(platform::FieldVisitor& v) override;

 private:
  float PageWidth() const;
  bool LocalX(glm::vec2 screenPoint, float& x) const;
  // Fills every live item from the group shown and its neighbours.
  void Fill();
  void Settle(int step);

  State state_ = State::ReadyToScroll;
  int totalCount_ = 0;
  int groupIndex_ = 0;
  float dragStartX_ = 0, contentStartX_ = 0;
  std::vector<platform::Ref<LoopScrollViewItem>> items_;
};

#pragma once
// A recycling grid inside a scroll rectangle, laid out like the grid layout group on its content
// (whose cell size and spacing it takes, then switches off): one child per visible cell plus two
// lines in the scroll direction, each told through onItemChange which entry it now shows.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ScrollRect.h"

class GridScroller final : public platform::Behaviour {
 public:
  std::string itemTemplate;
  std::function<void(platform::GameObject& child, int index)> onItemChange;

  void Init(int itemCount);
  const std::vector<platform::Ref<platform::GameObject>>& children() const { return children_; }
  // The entry each child shows.
  const std::vector<int>& indices() const { return indices_; }
  int columns() const { return columns_; }
  int rows() const { return rows_; }
  glm::vec2 PositionOf(int index) const;

  void Fields(platform::FieldVisitor& v) override;

 private:
  bool Vertical() const { return !scrollRect_ || scrollRect_->vertical; }
  void OnScroll();
  void Show(int child, int index);

  platform::Ref<platform::ScrollRect> scrollRect_;
  glm::vec2 cellSize_{100.0f}, spacing_{0.0f};
  int itemCount_ = 0, columns_ = 1, rows_ = 1;
  std::vector<platform::Ref<platform::GameObject>> children_;
  std::vector<int> indices_;
  float lastOffset_ = 0;
  int listener_ = 0;
};

#pragma once
// What the two recycling lists (LoopScrollView, LoopScrollViewInfinite) are authored with: the
// item template and the grid its items are laid out on.
#include <string>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/ui/UiEvent.h"

class LoopScrollViewBase : public platform::Behaviour {
 public:
  float preloadThreshold = 0;
  glm::vec2 spaceing{0.0f};
  glm::vec2 hBlank{0.0f};  // left, right
  glm::vec2 vBlank{0.0f};  // top, bottom
  glm::vec2 itemSize{0.0f};
  int itemCountPerUnit = 1;
  std::string itemTemplate;  // resource path of the item, served by its pool
  // Called with the entry an item has just been filled with.
  platform::UiEvent<int> indexUpdateEvent;

  void Fields(platform::FieldVisitor& v) override;
};

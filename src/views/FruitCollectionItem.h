#pragma once
// One slot of the fruit collection: the fruit of a fruit table row with the number owned, or the
// empty slot while none is owned.
#include "widgets/LoopScrollViewItem.h"

class FruitCollectionItem final : public LoopScrollViewItem {
 public:
  static constexpr const char* kHavePath = "have";
  static constexpr const char* kIconPath = "have/icon";
  static constexpr const char* kCountPath = "have/Count/TextCount";

  void UpdateItem(int index) override;
};

#pragma once
// One row of the lottery's progress list: the prize's picture and name, and the pieces held of
// the pieces needed as a bar and a count.
#include "widgets/LoopScrollViewItem.h"

class LotteryProgressItem final : public LoopScrollViewItem {
 public:
  void UpdateItem(int index) override;
};

#pragma once
// An item of a recycling list: a pooled object that shows one entry at a time. List users derive
// from it and show their data in UpdateItem.
#include "core/PoolObject.h"

class LoopScrollViewItem : public QvGame::PoolObject {
 public:
  int id = -1;  // the entry shown

  // Fills the item with entry index.
  virtual void UpdateItem(int index) { id = index; }

  void Reset() override { id = -1; }
};

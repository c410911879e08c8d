/*
 * Fills a progress row whenever the scroll list gives it an index, by handing its own object to
 * the parent LotteryView's FillProgressRow; outside such a view it only logs an error.
 */
#include "bonus/LotteryProgressItem.h"

#include "bonus/LotteryView.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

PEGDROP_REGISTER_COMPONENT(LotteryProgressItem);

void LotteryProgressItem::UpdateItem(int index) {
  LoopScrollViewItem::UpdateItem(index);
  // The pictures belong to the view, which holds the list.
  if (auto* view = gameObject().GetComponentInParent<LotteryView>())
    view->FillProgressRow(gameObject(), index);
  else
    platform::Log::Error("LotteryProgressItem \"{}\" is not inside a LotteryView", gameObject().name());
}

/*
 * Gives the shared booster offer the finish action of a ClearObstacleViewContext, or an empty one
 * for another context.
 */
#include "views/ClearObstacleView.h"

#include "core/contexts/ClearObstacleViewContext.h"
#include "platform/engine/ComponentRegistry.h"

PEGDROP_REGISTER_COMPONENT(ClearObstacleView);

std::function<void()> ClearObstacleView::FinishCallBack(const std::shared_ptr<QvGame::BaseContext>& context) const {
  return FinishOf<QvGame::ClearObstacleViewContext>(context);
}

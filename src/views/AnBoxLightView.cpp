/*
 * Supplies the booster offer base with the finish callback that FinishOf takes from this view's
 * own context type.
 */
#include "views/AnBoxLightView.h"

#include "core/contexts/AnBoxLightViewContext.h"
#include "platform/engine/ComponentRegistry.h"

PEGDROP_REGISTER_COMPONENT(AnBoxLightView);

std::function<void()> AnBoxLightView::FinishCallBack(const std::shared_ptr<QvGame::BaseContext>& context) const {
  return FinishOf<QvGame::AnBoxLightViewContext>(context);
}

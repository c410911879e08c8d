/*
 * Holds the board, waits for either the advert or the close button, and pops itself. The advert
 * callback sets watchAds before the pop, while the close button leaves it false; the callback at
 * the end of the exit then passes that flag to whoever opened the view.
 */
#include "views/OopView.h"

#include "core/ContextManager.h"
#include "core/contexts/OopViewContext.h"
#include "data/Utility.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/IfAlive.h"
#include "platform/engine/Log.h"
#include "services/PluginManager.h"
#include "views/RotatingLight.h"

PEGDROP_REGISTER_COMPONENT(OopView);

void OopView::InitOnce(const std::shared_ptr<QvGame::BaseContext>&) {
  boardStop_.Hold();
  RotatingLight::Start(yellowLight.get(), kLightTurn);
  if (ads)
    ads->Init(platform::IfAlive(this, [](OopView& self) {
      self.watchAds = true;
      QvGame::ContextManager::Instance().Pop();
    }));
  if (closeBtn)
    QvGame::Utility::CommonSetButtonClick(closeBtn.get(), [] {
      PluginManager::Instance().RequestInterstitial(AdsPosition::GameMiddle);
      QvGame::ContextManager::Instance().Pop();
    }, true);
}

void OopView::OnExit(const std::shared_ptr<QvGame::BaseContext>& context) {
  auto offer = std::dynamic_pointer_cast<QvGame::OopViewContext>(context);
  if (!offer) platform::Log::Error("OopView: opened without an OopViewContext; closing it spins nothing");
  // The lambda copies the shared pointer, so the context lives until the exit finishes. The board
  // is released before finishCallBack, so a new spin starts without this view's hold. DestroySelf
  // comes last because the callback still needs watchAds.
  AlphaChangeView::OnExit(context, platform::IfAlive(this, [offer](OopView& self) {
    self.boardStop_.Release();
    if (offer && offer->finishCallBack) offer->finishCallBack(self.watchAds);
    self.DestroySelf();
  }));
}

void OopView::Fields(platform::FieldVisitor& v) {
  AlphaChangeView::Fields(v);
  v.Field("closeBtn", closeBtn);
  v.Field("ads", ads);
  v.Field("yellowLight", yellowLight);
}

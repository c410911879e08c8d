/*
 * Runs a booster offer from opening to exit. The free button and the advert both end in Take,
 * which marks the offer as taken and pops the view; the close button pops without the mark. The
 * exit callback reads that mark to decide whether the context's finish action runs.
 */
#include "views/BoosterOfferView.h"

#include "core/ContextManager.h"
#include "data/Utility.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/IfAlive.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/RectTransform.h"

void BoosterOfferView::InitOnce(const std::shared_ptr<QvGame::BaseContext>&) {
  boardStop_.Hold();
  if (freeBtn) {
    // Any value but 0 counts as spent, and a missing key reads as 0.
    bool spent = platform::Prefs::GetInt(FreeUseKey()) != 0;
    freeBtn->gameObject().SetActive(!spent);
    // The advert, then the only offer, takes the free button's place.
    if (spent && ads) MoveInto(*ads, *freeBtn);
    if (!spent)
      QvGame::Utility::CommonSetButtonClick(freeBtn.get(), platform::IfAlive(this, [](BoosterOfferView& self) {
        // Stored before the view closes, so the free use is gone even if the run ends during the
        // fade.
        platform::Prefs::SetInt(self.FreeUseKey(), 1);
        self.Take();
      }), true);
  }
  if (ads) ads->Init(platform::IfAlive(this, [](BoosterOfferView& self) { self.Take(); }));
  if (closeBtn) QvGame::Utility::CommonSetButtonClick(closeBtn.get(), [] { QvGame::ContextManager::Instance().Pop(); }, true);
}

void BoosterOfferView::MoveInto(platform::Component& what, const platform::Component& place) {
  auto* rect = what.gameObject().rectTransform();
  auto* target = place.gameObject().rectTransform();
  // Without a rect transform on both objects nothing moves.
  if (rect && target) rect->anchoredPosition = target->anchoredPosition;
}

void BoosterOfferView::Take() {
  // Set before the pop, because the exit that follows depends on it.
  btnIsOnclick = true;
  QvGame::ContextManager::Instance().Pop();
}

void BoosterOfferView::OnExit(const std::shared_ptr<QvGame::BaseContext>& context) {
  // Fetched while the context is at hand; the callback below carries its own copy through the
  // fade.
  std::function<void()> finish = FinishCallBack(context);
  AlphaChangeView::OnExit(context, platform::IfAlive(this, [finish](BoosterOfferView& self) {
    if (self.btnIsOnclick && finish) finish();
    self.boardStop_.Release();
    self.DestroySelf();
  }));
}

void BoosterOfferView::Fields(platform::FieldVisitor& v) {
  AlphaChangeView::Fields(v);
  v.Field("freeBtn", freeBtn);
  v.Field("closeBtn", closeBtn);
  v.Field("ads", ads);
}

void BoosterOfferView::LogWrongContext() const {
  platform::Log::Error("{}: opened with a context of another view; taking the offer starts nothing", gameObject().name());
}

/*
 * Shows the time away and the gathered balls from its context, then reports the player's choice
 * back through that context. The advert sets isWatchAds and pops, while claim and close just pop,
 * so OnExit is the one place that reports. The view itself changes no ball count.
 */
#include "views/FreeLineBallView.h"

#include "core/AudioManager.h"
#include "core/ContextManager.h"
#include "core/contexts/FreeLineBallViewContext.h"
#include "data/Utility.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/IfAlive.h"
#include "platform/engine/Log.h"
#include "views/RotatingLight.h"

PEGDROP_REGISTER_COMPONENT(FreeLineBallView);

namespace {

void SetText(const platform::Ref<platform::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

void Pop() { QvGame::ContextManager::Instance().Pop(); }

}  // namespace

void FreeLineBallView::InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) {
  auto offer = std::dynamic_pointer_cast<QvGame::FreeLineBallViewContext>(context);
  if (!offer) {
    platform::Log::Error("FreeLineBallView: opened without a FreeLineBallViewContext");
    return;
  }
  // For 3 hours, 25 minutes and 40 balls the texts read "3h", "25m", "40" and "x40".
  SetText(hoursText, std::to_string(offer->hours) + "h");
  SetText(minText, std::to_string(offer->min) + "m");
  SetText(ballCount, std::to_string(offer->ballCount));
  SetText(ballCount1, "x" + std::to_string(offer->ballCount));
  RotatingLight::Start(yellowLight.get(), kLightTurn);
  if (adsBtn)
    adsBtn->Init(platform::IfAlive(this, [](FreeLineBallView& self) {
      // Set before the pop, because OnExit passes this flag to the callback.
      self.isWatchAds = true;
      if (auto* audio = QvGame::AudioManager::Instance()) audio->PlayTone(QvGame::Utility::kButtonClickTone);
      Pop();
    }));
  if (claimBtn) QvGame::Utility::CommonSetButtonClick(claimBtn.get(), Pop, true);
  if (closeBtn) closeBtn->onClick.AddListener(Pop);
}

// The plain base exit is used, with no callback to wait for, so the report and the destruction
// follow in the same call.
void FreeLineBallView::OnExit(const std::shared_ptr<QvGame::BaseContext>& context) {
  BaseView::OnExit(context);
  if (!reported_) {
    // Marked before the callback runs, so a repeated or nested exit cannot report twice and have
    // the balls given again.
    reported_ = true;
    auto offer = std::dynamic_pointer_cast<QvGame::FreeLineBallViewContext>(context);
    if (offer && offer->finishCallBack) offer->finishCallBack(isWatchAds);
  }
  DestroySelf();
}

void FreeLineBallView::Fields(platform::FieldVisitor& v) {
  BaseView::Fields(v);
  v.Field("claimBtn", claimBtn);
  v.Field("adsBtn", adsBtn);
  v.Field("closeBtn", closeBtn);
  v.Field("hoursText", hoursText);
  v.Field("minText", minText);
  v.Field("ballCount", ballCount);
  v.Field("ballCount1", ballCount1);
  v.Field("yellowLight", yellowLight);
}

/*
 * Counts down while polling for a rewarded advert, then pops the view. The opener's callback hangs
 * on OnExit rather than on the countdown, so it runs on other ways of closing too, and it receives
 * no result: the opener has to ask again whether an advert is ready.
 */
#include "views/AdsLoadingView.h"

#include "core/ContextManager.h"
#include "core/contexts/AdsLoadingViewContext.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "services/PluginManager.h"
#include "views/RotatingLight.h"

PEGDROP_REGISTER_COMPONENT(AdsLoadingView);

namespace {

constexpr float kSpinnerTurn = 1.2f;

}  // namespace

platform::Text* AdsLoadingView::FindText(const char* path) const {
  platform::Transform* t = transform().Find(path);
  platform::Text* text = t ? t->gameObject().GetComponent<platform::Text>() : nullptr;
  if (!text) platform::Log::Error("AdsLoadingView: no text at \"{}\" in the template", path);
  return text;
}

// The texts are looked up before Wait starts because it writes to them; a missing one is logged
// and skipped, and the countdown still runs.
void AdsLoadingView::InitOnce(const std::shared_ptr<QvGame::BaseContext>&) {
  timeText = FindText(kTimePath);
  noticeText = FindText(kNoticePath);
  RotatingLight::Start(transform().Find(kSpinnerPath), kSpinnerTurn);
  StartCoroutine(Wait());
}

platform::Coroutine AdsLoadingView::Wait() {
  while (!PluginManager::Instance().IsRewardedAdsReady() && timeLeft > 0) {
    // Lowered before it is shown, so from 5 the player sees 4, 3, 2, 1, 0, one second each.
    // Readiness is tested once per step: an advert that loads after 0.3 seconds is noticed at the
    // end of that second.
    --timeLeft;
    if (timeText) timeText->text = std::to_string(timeLeft);
    co_await platform::WaitForSecondsRealtime(1.0);
  }
  if (noticeText) noticeText->text = kTryLater;
  QvGame::ContextManager::Instance().Pop();
}

void AdsLoadingView::OnExit(const std::shared_ptr<QvGame::BaseContext>& context) {
  BaseView::OnExit(context);
  auto wait = std::dynamic_pointer_cast<QvGame::AdsLoadingViewContext>(context);
  // Called before DestroySelf, while this view still exists.
  if (wait && wait->waitFinishCallback) wait->waitFinishCallback();
  DestroySelf();
}

void AdsLoadingView::OnPause(const std::shared_ptr<QvGame::BaseContext>&) { gameObject().SetActive(false); }

// Hidden, the view lost its wait; still on top of the stack it would hold the opener's request
// for ever, so it closes and the opener looks for an advert once more.
void AdsLoadingView::OnResume(const std::shared_ptr<QvGame::BaseContext>&) { QvGame::ContextManager::Instance().Pop(); }

/*
 * Finds its buttons by path, keeps the chosen number of stars in rateLevel and acts on it when the
 * player submits. Choosing a star only repaints the row and can be repeated; Submit closes the
 * view once a choice exists. The board hold taken in InitOnce is given back when the exit ends.
 */
#include "views/RateView.h"

#include "core/AudioManager.h"
#include "core/ContextManager.h"
#include "data/Utility.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "services/KochavaAttributeHandler.h"
#include "services/RateManager.h"

PEGDROP_REGISTER_COMPONENT(RateView);

namespace {
void Click() {
  if (auto* audio = QvGame::AudioManager::Instance()) audio->PlayTone(QvGame::Utility::kButtonClickTone);
}
}  // namespace

void RateView::Fields(platform::FieldVisitor& v) {
  AlphaChangeView::Fields(v);
  v.Field("stars", stars);
  v.Field("star", star);
}

void RateView::InitOnce(const std::shared_ptr<QvGame::BaseContext>&) {
  rateLevel = -1;
  boardStop_.Hold();
  closeBtn = FindButton("bg/closeBtn");
  rateBtn = FindButton("bg/rateBtn");
  platform::Ref<platform::Button>* starButtons[] = {&starBtn1, &starBtn2, &starBtn3, &starBtn4, &starBtn5};
  for (int k = 1; k <= 5; ++k) {
    *starButtons[k - 1] = FindButton("bg/stars/star" + std::to_string(k));
    // Object names count from 1 and the array from 0, hence k - 1. Each handler copies its own k,
    // so later loop steps do not change it.
    if (*starButtons[k - 1]) (*starButtons[k - 1])->onClick.AddListener([this, k] { ChooseStars(k); });
  }
  if (closeBtn)
    closeBtn->onClick.AddListener([] {
      QvGame::ContextManager::Instance().Pop();
      Click();
    });
  if (rateBtn) rateBtn->onClick.AddListener([this] { Submit(); });
}

void RateView::ChooseStars(int k) {
  rateLevel = k;
  // Both sprites must exist because index 1 is read. With k = 3, images 0 to 2 are lit and 3 and 4
  // unlit. The choice counts even when nothing can be repainted.
  if (star.size() >= 2)
    for (size_t i = 0; i < stars.size(); ++i)
      if (stars[i]) stars[i]->sprite = star[static_cast<int>(i) < k ? 1 : 0];
  Click();
}

void RateView::Submit() {
  Click();
  // Returning before the flag below changes keeps the view open and the rating still welcome.
  if (rateLevel == -1) {
    QvGame::Utility::MakeToast(kSelectStarsToast);
    return;
  }
  // Cleared before either Pop, because the settings view reads this flag when it resumes to decide
  // whether its rating row stays.
  RateManager::Instance().SetAllowRate(false);
  if (rateLevel <= 3 && KochavaAttributeHandler::HaveCashOut()) {
    QvGame::Utility::MakeToast(kThanksToast);
    QvGame::ContextManager::Instance().Pop();
    return;
  }
  QvGame::ContextManager::Instance().Pop();
  QvGame::Utility::RateUs();
}

void RateView::OnPause(const std::shared_ptr<QvGame::BaseContext>&) { gameObject().SetActive(false); }

void RateView::OnResume(const std::shared_ptr<QvGame::BaseContext>&) { gameObject().SetActive(true); }

void RateView::OnExit(const std::shared_ptr<QvGame::BaseContext>& context) {
  // The Ref is tested when the exit ends, since the view may have been destroyed by then.
  AlphaChangeView::OnExit(context, [self = platform::Ref<RateView>(this)] {
    if (!self) return;
    self->boardStop_.Release();
    self->DestroySelf();
  });
}

/*
 * Draws the prizes once when the view is set up, then pays them in draw order, one for each smash,
 * whichever egg is hit. Init hands every egg a callback into OnEggSmashed, which counts the smash
 * and sends an icon flying; the prize is credited only when the flight ends. onclickTime ties it
 * together: less one, it indexes both brandslist and brandDataList, so neither list may be
 * reordered after Init.
 */
#include "bonus/ThrowingEggView.h"

#include "core/ContextManager.h"
#include "data/GameData.h"
#include "data/Utility.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/RectTransform.h"

PEGDROP_REGISTER_COMPONENT(ThrowingEggView);

namespace {
// The order in which the eggs start to idle, so that they do not bob in step.
constexpr std::array<int, 6> kIdleOrder{5, 3, 1, 2, 4, 0};
}  // namespace

void ThrowingEggView::Fields(platform::FieldVisitor& v) {
  BaseView::Fields(v);
  v.Field("mask1", mask1);
  v.Field("brandslist", brandslist);
  v.Field("egglist", egglist);
  v.Field("closeBtn", closeBtn);
  v.Field("icons", icons);
}

// Any name other than coin or dollar takes the third icon. A short icon list gives a null sprite
// instead of a read past its end.
BrandData ThrowingEggView::BrandOf(const BonusPrize& prize) const {
  size_t index = prize.name == BonusPrize::kCoin ? 0 : prize.name == BonusPrize::kDollar ? 1 : 2;
  return BrandData(prize.name, index < icons.size() ? icons[index] : nullptr, prize.count);
}

void ThrowingEggView::InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) {
  context_ = context;
  Init();
}

void ThrowingEggView::Init() {
  boardStop_.Hold();
  profile = &GameData::Instance().profileList.at(0);
  globalData = &GameData::Instance().globalConfigDataList.at(0);
  brandDataList.clear();
  for (const BonusPrize& prize : BonusPrize::DrawGame(*profile, *globalData)) brandDataList.push_back(BrandOf(prize));

  // The shuffle must come before the pairing by index below: it scatters the prizes over the
  // board, while slot k still shows drawn value k.
  QvGame::Utility::ShuffleList(brandslist);
  if (brandslist.size() != brandDataList.size())
    platform::Log::Error("ThrowingEggView: the template has {} prize slots, the game draws {}", brandslist.size(),
                         brandDataList.size());
  for (size_t k = 0; k < brandslist.size() && k < brandDataList.size(); ++k)
    if (brandslist[k]) brandslist[k]->Init(static_cast<int>(k), brandDataList[k]);

  for (size_t j = 0; j < egglist.size(); ++j) {
    if (!egglist[j]) continue;
    int id = static_cast<int>(j);
    egglist[j]->Init(id, [self = platform::Ref<ThrowingEggView>(this), id] {
      if (self) self->OnEggSmashed(id);
    });
  }

  // Hidden until the first prize has been credited, so the free smash cannot be skipped with this
  // button.
  if (closeBtn) closeBtn->gameObject().SetActive(false);
  QvGame::Utility::CommonSetButtonClick(closeBtn.get(), [] { QvGame::ContextManager::Instance().Pop(); }, true);

  if (QvGame::Utility::IsBangScreen())
    if (auto* top = transform().Find("bg/top"); top && top->gameObject().rectTransform())
      top->gameObject().rectTransform()->anchoredPosition = kBangTopPosition;

  StartCoroutine(EggAniStart());
}

// Waits in real time because the board is frozen meanwhile. Five waits of 0.2 to 0.5 seconds
// spread the six starts over 1 to 2.5 seconds.
platform::Coroutine ThrowingEggView::EggAniStart() {
  for (size_t i = 0; i < kIdleOrder.size(); ++i) {
    size_t egg = static_cast<size_t>(kIdleOrder[i]);
    if (egg < egglist.size() && egglist[egg]) egglist[egg]->EggPlayidle();
    if (i + 1 < kIdleOrder.size()) co_await platform::WaitForSecondsRealtime(platform::Random::Range(0.2f, 0.5f));
  }
}

void ThrowingEggView::OnEggSmashed(int eggId) {
  // Three prizes are paid; a smash beyond them (an advert finishing late) finds nothing to light.
  if (onclickTime >= kSmashes || onclickTime >= static_cast<int>(brandslist.size())) return;
  ++onclickTime;
  // The free smash is taken: the line saying the first one is free goes.
  if (platform::Transform* hint = transform().Find(kFreeHint)) hint->gameObject().SetActive(false);
  // Credit reads onclickTime at the end of the flight, so the count must not move while the icon
  // is in the air.
  if (mask1) mask1->SetActive(true);
  platform::Ref<Brand> brand = brandslist[onclickTime - 1];
  if (!brand) return;
  glm::vec3 from = egglist[eggId] ? egglist[eggId]->transform().position() : transform().position();
  bool closing = onclickTime == kSmashes;
  brand->FlyIcon(from, [self = platform::Ref<ThrowingEggView>(this), closing] {
    if (!self) return;
    if (closing) {
      // Pay before the pop, since leaving the view destroys it.
      self->Credit();
      // The player may have closed the game during the fly.
      if (QvGame::ContextManager::Instance().PeekOrNull() == self->context_) QvGame::ContextManager::Instance().Pop();
      return;
    }
    if (self->mask1) self->mask1->SetActive(false);
    self->Credit();
    if (self->onclickTime == 1) {
      for (auto& egg : self->egglist)
        if (egg) egg->RefreshBtn();
      if (self->closeBtn) self->closeBtn->gameObject().SetActive(true);
    }
  });
}

// Needs onclickTime already raised: after the second smash it is 2, so entry 1 is paid.
void ThrowingEggView::Credit() { brandDataList[onclickTime - 1].Credit(*profile); }

void ThrowingEggView::OnExit(const std::shared_ptr<QvGame::BaseContext>& context) {
  BaseView::OnExit(context);
  boardStop_.Release();
  DestroySelf();
}

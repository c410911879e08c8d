/*
 * Lets an egg be smashed once, by a free tap or through its advert button. Init wires the tap, and
 * RefreshBtn swaps it for the advert. Both ways end in Break, which clears isCanOnclick, the flag
 * that the smashes, RefreshBtn and EggPlayidle test first.
 */
#include "bonus/Egg.h"

#include "core/AudioManager.h"
#include "data/Utility.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "services/ButtonAds.h"

PEGDROP_REGISTER_COMPONENT(Egg);

namespace {
void PlayBreakTone() {
  if (auto* audio = QvGame::AudioManager::Instance()) audio->PlayTone("egg_break");
}
}  // namespace

void Egg::Init(int id, std::function<void()> onSmash) {
  eggid = id;
  eggOnclickCallBack = std::move(onSmash);
  btn = GetComponent<platform::Button>();
  ani = GetComponent<platform::SkeletonAnimation>();
  ads = QvGame::Utility::FindChild<ButtonAds>(&transform(), kVideo);
  ShowVideo(false);
  // The listener holds a Ref, so a click after the egg is destroyed does nothing.
  if (btn) btn->onClick.AddListener([self = platform::Ref<Egg>(this)] {
    if (self) self->FreeSmash();
  });
}

void Egg::ShowVideo(bool show) {
  if (auto* video = transform().Find(kVideo)) video->gameObject().SetActive(show);
}

void Egg::RefreshBtn() {
  if (!isCanOnclick) return;
  ShowVideo(true);
  if (btn) btn->set_enabled(false);
  if (ads) ads->Init([self = platform::Ref<Egg>(this)] {
    if (self) self->PaidSmash();
  });
}

void Egg::EggPlayidle() {
  if (isCanOnclick && ani) ani->SetAnimation(0, kIdle, true);
}

void Egg::Break() {
  isCanOnclick = false;
  ShowVideo(false);
  if (ani) ani->SetAnimation(0, kWork, false);
}

void Egg::FreeSmash() {
  if (!isCanOnclick) return;
  if (btn) btn->set_enabled(false);
  // Break comes before the callback, so if that refreshes the eggs, this one is left alone.
  Break();
  PlayBreakTone();
  if (eggOnclickCallBack) eggOnclickCallBack();
}

void Egg::PaidSmash() {
  if (!isCanOnclick) return;
  Break();
  if (eggOnclickCallBack) eggOnclickCallBack();
  PlayBreakTone();
}

/*
 * Runs one card: it shows a prize, passes taps on the back to the view, and turns with animation
 * clips. SetCard comes first and may be called again, as the view does when a pick pays. Clips go
 * through Play, which here starts PlayRealtime, a coroutine that poses the clip frame by frame
 * from the unscaled clock.
 */
#include "bonus/FortuneCard.h"

#include "bonus/FortuneCardView.h"
#include "core/AudioManager.h"
#include "platform/anim/BoneFollower.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

PEGDROP_REGISTER_COMPONENT(FortuneCard);

void FortuneCard::Fields(platform::FieldVisitor& v) {
  v.Field("frontTransform", frontTransform);
  v.Field("frontImage", frontImage);
  v.Field("countText", countText);
  v.Field("backTransform", backTransform);
  v.Field("backButton", backButton);
  v.Field("videoIcon", videoIcon);
  v.Field("animation", animation);
}

void FortuneCard::SetCard(const FortuneCardData& cd) {
  cardData = cd;
  // FortuneCardView::InitOnce sets its instance before it deals, so the lookup finds the view.
  parentView = FortuneCardView::Instance();
  if (frontImage) frontImage->sprite = cd.sprite;
  if (countText) countText->text = cd.Label();
  if (!backButton) return;
  // Each call locks the back again, so a card that has just paid takes no second tap.
  backButton->interactable = false;
  // Without this a second SetCard would add another listener and one tap would count twice.
  backButton->onClick.RemoveAllListeners();
  backButton->onClick.AddListener([self = platform::Ref<FortuneCard>(this)] {
    if (self && self->parentView) self->parentView->OnCardClick(*self);
  });
}

void FortuneCard::TurnToBack(bool toback) {
  if (toback) {
    PlayAnimation(kToBack);
    return;
  }
  PlayAnimation(kToFront);
  if (auto* audio = QvGame::AudioManager::Instance()) audio->PlayTone("take_card");
}

void FortuneCard::PlayAnimation(const std::string& animationName) {
  if (!animation) {
    platform::Log::Error("FortuneCard \"{}\": no animation for \"{}\"", gameObject().name(), animationName);
    return;
  }
  Play(*animation, animationName, false, {});
}

void FortuneCard::SetBackClickable(bool clickAble) {
  if (backButton) backButton->interactable = clickAble;
}

void FortuneCard::SetBoneFollower(bool enable) {
  if (auto* follower = GetComponent<platform::BoneFollower>()) follower->set_enabled(enable);
}

void FortuneCard::ShowAdsButton() {
  if (videoIcon) videoIcon->SetActive(true);
}

void FortuneCard::Play(platform::Animation& clipPlayer, const std::string& clipName, bool useTimeScale,
                       std::function<void()> onComplete) {
  if (useTimeScale) {
    clipPlayer.Play(clipName);
    return;
  }
  StartCoroutine(PlayRealtime(&clipPlayer, clipName, std::move(onComplete)));
}

platform::Coroutine FortuneCard::PlayRealtime(platform::Ref<platform::Animation> clipPlayer, std::string clipName,
                                              std::function<void()> onComplete) {
  // A clip that does not start ends the coroutine here, and onComplete is not called.
  if (!clipPlayer->Play(clipName)) co_return;
  platform::AnimationState* state = (*clipPlayer)[clipName];
  float progress = 0;
  double last = platform::Time::unscaledTime;
  while (clipPlayer && state->enabled) {
    co_await platform::EndOfFrame();
    if (!clipPlayer) co_return;
    progress += static_cast<float>(platform::Time::unscaledTime - last);
    last = platform::Time::unscaledTime;
    bool ended = progress >= state->length();
    // A looping clip starts over and keeps running until its state is disabled or the player is
    // gone.
    if (ended && state->wrapMode == platform::WrapMode::Loop) progress = 0;
    // For a clip of 0.5 s, 0.2 s of progress gives 0.4, and 0.6 s is cut to 1, the last pose. A
    // clip of zero length goes straight to 1.
    state->set_normalizedTime(state->length() > 0 ? std::min(progress, state->length()) / state->length() : 1.0f);
    clipPlayer->Sample();
    // Stopping comes after Sample so the last pose is applied first; it also ends the loop.
    if (ended && state->wrapMode != platform::WrapMode::Loop) clipPlayer->Stop(clipName);
  }
  co_await platform::NextFrame();
  if (onComplete) onComplete();
}

/*
 * Runs a card game whose prizes are all drawn when it opens. InitOnce fills two lists, a shuffled
 * one for the faces first shown and an ordered one for what the picks pay, and ShuffleCards later
 * opens the cards for taps. A tap goes from OnCardClick through PayNext to AddReward, which
 * credits the prize, moves the card to its slot and closes the game after the third pick.
 * Meanwhile rewardOnTheWay blocks further taps, and slotsIndex numbers the picks.
 */
#include "bonus/FortuneCardView.h"

#include "core/AudioManager.h"
#include "core/ContextManager.h"
#include "data/GameData.h"
#include "data/Utility.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"
#include "services/NoButtonAds.h"

PEGDROP_REGISTER_COMPONENT(FortuneCardView);

void FortuneCardView::Fields(platform::FieldVisitor& v) {
  AlphaChangeView::Fields(v);
  v.Field("skeletonAnimation", skeletonAnimation);
  v.Field("closeBtn", closeBtn);
  v.Field("coinSprite", coinSprite);
  v.Field("dollarSprite", dollarSprite);
  v.Field("diceSprite", diceSprite);
  v.Field("cardList", cardList);
  v.Field("slotsTransformList", slotsTransformList);
}

FortuneCardData FortuneCardView::CardOf(const BonusPrize& prize) const {
  FortuneCardData card;
  // The assignment through the base copies name and count and leaves the sprite, which is chosen
  // next.
  static_cast<BonusPrize&>(card) = prize;
  card.sprite = prize.name == BonusPrize::kCoin ? coinSprite : prize.name == BonusPrize::kDollar ? dollarSprite : diceSprite;
  return card;
}

void FortuneCardView::InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) {
  boardStop_.Hold();
  context_ = context;
  instance = this;
  profile = &GameData::Instance().profileList.at(0);
  globalData = &GameData::Instance().globalConfigDataList.at(0);
  auto prizes = BonusPrize::DrawGame(*profile, *globalData);
  // DrawGame puts the paid prizes first, so the first three also go into the payout list. The
  // shuffle below touches cardDataList alone, which keeps the payout order.
  for (size_t i = 0; i < prizes.size(); ++i) {
    cardDataList.push_back(CardOf(prizes[i]));
    if (i < BonusPrize::kPaid) givenCardDataList.push_back(CardOf(prizes[i]));
  }

  QvGame::Utility::CommonSetButtonClick(closeBtn.get(), [] { QvGame::ContextManager::Instance().Pop(); }, true);

  QvGame::Utility::ShuffleList(cardDataList);
  if (cardList.size() != cardDataList.size())
    platform::Log::Error("FortuneCardView: the template has {} cards, the game deals {}", cardList.size(),
                         cardDataList.size());
  for (size_t i = 0; i < cardList.size() && i < cardDataList.size(); ++i)
    if (cardList[i]) cardList[i]->SetCard(cardDataList[i]);

  StartCoroutine(ShuffleCards());
  // Hidden until the free pick is taken; OnCardClick shows it again.
  if (closeBtn) closeBtn->gameObject().SetActive(false);
}

// The faces stay visible for 2 s, the turn gets 1 s and the shuffle 2 s, so taps count about 5 s
// after opening. The waits use real time because the board hold stops the scaled clock.
platform::Coroutine FortuneCardView::ShuffleCards() {
  co_await platform::NextFrame();
  if (skeletonAnimation) skeletonAnimation->gameObject().SetActive(true);
  co_await platform::WaitForSecondsRealtime(2);
  for (auto& card : cardList) {
    if (!card) continue;
    card->TurnToBack(true);
    card->SetBoneFollower(true);
  }
  co_await platform::WaitForSecondsRealtime(1);
  if (auto* audio = QvGame::AudioManager::Instance()) audio->PlayTone("draw_card");
  if (skeletonAnimation) skeletonAnimation->SetAnimation(0, kShuffleAnimation, false);
  co_await platform::WaitForSecondsRealtime(2);
  for (auto& card : cardList)
    if (card) card->SetBackClickable(true);
}

void FortuneCardView::OnCardClick(FortuneCard& card) {
  if (rewardOnTheWay) return;
  rewardOnTheWay = true;
  // Picks are numbered 0, 1 and 2 from a start of -1, so a value above 1 means all three are
  // taken.
  if (slotsIndex > 1) return;
  if (!firstCardClick) {
    firstCardClick = true;
    // The free pick is taken: the line saying the first one is free goes.
    if (platform::Transform* hint = transform().Find(kFreeHint)) hint->gameObject().SetActive(false);
    if (closeBtn) closeBtn->gameObject().SetActive(true);
    PayNext(card);
    for (auto& other : cardList)
      if (other && other.get() != &card) other->ShowAdsButton();
  } else {
    if (givenCardDataList.empty()) return;
    auto* ads = card.GetComponent<NoButtonAds>();
    if (!ads) {
      platform::Log::Error("FortuneCardView: card \"{}\" has no NoButtonAds", card.gameObject().name());
    } else {
      // The view or the card may be gone when the advert ends. The list is tested again because
      // the tap lock reopens after 3 s, so another pick may have been paid meanwhile.
      ads->ShowAds([self = platform::Ref<FortuneCardView>(this), picked = platform::Ref<FortuneCard>(&card)] {
        if (self && picked && !self->givenCardDataList.empty()) self->PayNext(*picked);
      });
    }
  }
  StartCoroutine(RestoreFlagLater());
}

// The value is copied out before its entry is erased. SetCard swaps the dealt face for the paid
// one while the back still covers it, so the turn reveals what is credited.
void FortuneCardView::PayNext(FortuneCard& card) {
  FortuneCardData value = givenCardDataList.front();
  card.SetCard(value);
  givenCardDataList.erase(givenCardDataList.begin());
  card.TurnToBack(false);
  StartCoroutine(AddReward(value, &card));
}

platform::Coroutine FortuneCardView::RestoreFlagLater() {
  co_await platform::WaitForSecondsRealtime(kRestoreDelay);
  RestoreFlag();
}

platform::Coroutine FortuneCardView::AddReward(FortuneCardData cardData, platform::Ref<FortuneCard> card) {
  // Each pick keeps the slot it was given, even when the next pick starts before it lands.
  int slot = ++slotsIndex;
  // Credited as it turns face up, before the card moves: closing the game now loses nothing.
  cardData.Credit(*profile);
  co_await platform::WaitForSecondsRealtime(1);
  if (card) {
    // Released before the tweens start, or the bone and the tween would both set the card's
    // position.
    card->SetBoneFollower(false);
    platform::Tween::Scale(card->transform(), 0.7f, 0.5f).SetUpdate(true);
    if (slot < static_cast<int>(slotsTransformList.size()) && slotsTransformList[slot])
      platform::Tween::Move(card->transform(), slotsTransformList[slot]->position(), 0.5f).SetUpdate(true);
  }
  // Slots 0 and 1 unlock taps here, about 1 s after the turn; slot 2 goes on to close the game.
  if (slot != kPicks - 1) {
    rewardOnTheWay = false;
    co_return;
  }
  co_await platform::WaitForSecondsRealtime(1);
  // The player may have closed the game meanwhile; then another view must not be closed.
  if (QvGame::ContextManager::Instance().PeekOrNull() == context_) QvGame::ContextManager::Instance().Pop();
  rewardOnTheWay = false;
}

void FortuneCardView::OnExit(const std::shared_ptr<QvGame::BaseContext>& context) {
  // The board stays held until the base class runs this callback, which then destroys the view.
  AlphaChangeView::OnExit(context, [self = platform::Ref<FortuneCardView>(this)] {
    if (!self) return;
    self->boardStop_.Release();
    self->DestroySelf();
  });
}

void FortuneCardView::OnResume(const std::shared_ptr<QvGame::BaseContext>& context) {
  AlphaChangeView::OnResume(context);
  gameObject().SetActive(true);
}

void FortuneCardView::OnDestroy() {
  // A newer view may already have registered itself, and its entry must stay.
  if (instance.get() == this) instance.Reset();
}

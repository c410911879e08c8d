#pragma once
// The fortune-card game: six cards shown, turned and shuffled; the first pick is free, the next
// two each cost a rewarded advert. Picks pay the drawn values in a fixed order whichever card is
// tapped; the tapped card shows what it paid, and a value turned face up is the player's at once,
// however soon the game is closed. The board stays frozen while the game is open.
#include <array>
#include <vector>

#include "bonus/FortuneCard.h"
#include "bonus/FortuneCardData.h"
#include "core/AlphaChangeView.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/engine/TimeScaleHold.h"

class GlobalConfigData;
class Profile;

class FortuneCardView final : public QvGame::AlphaChangeView {
 public:
  static constexpr const char* kShuffleAnimation = "animation";
  static constexpr int kPicks = 3;
  // The line that says the first pick is free; hidden once it is taken.
  static constexpr const char* kFreeHint = "bg/hint";
  // Real seconds after a tap at which the click lock opens again, whatever became of the advert.
  static constexpr float kRestoreDelay = 3.0f;

  static FortuneCardView* Instance() { return instance.get(); }

  platform::Ref<platform::SkeletonAnimation> skeletonAnimation;
  platform::Ref<platform::Button> closeBtn;
  platform::SpritePtr coinSprite, dollarSprite, diceSprite;
  std::vector<platform::Ref<FortuneCard>> cardList;
  std::vector<platform::Ref<platform::Transform>> slotsTransformList;
  bool firstCardClick = false;
  int slotsIndex = -1;
  std::vector<FortuneCardData> cardDataList;
  std::vector<FortuneCardData> givenCardDataList;
  std::array<float, 4> dollarRandomArray1 = BonusPrize::kDollarRandomArray1;
  std::array<float, 10> dollarRandomArray2 = BonusPrize::kDollarRandomArray2;
  Profile* profile = nullptr;
  GlobalConfigData* globalData = nullptr;
  bool rewardOnTheWay = false;

  void InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) override;
  platform::Coroutine ShuffleCards();
  void OnCardClick(FortuneCard& card);
  platform::Coroutine AddReward(FortuneCardData cardData, platform::Ref<FortuneCard> card);
  void RestoreFlag() { rewardOnTheWay = false; }

  void OnExit(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void OnResume(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void OnDestroy() override;
  void Fields(platform::FieldVisitor& v) override;

 private:
  platform::TimeScaleHold boardStop_;  // the board stands still while the view is open
  FortuneCardData CardOf(const BonusPrize& prize) const;
  // Turns the card over to the next paid value and starts crediting it.
  void PayNext(FortuneCard& card);
  platform::Coroutine RestoreFlagLater();

  std::shared_ptr<QvGame::BaseContext> context_;
  static inline platform::Ref<FortuneCardView> instance;
};

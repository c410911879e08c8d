#pragma once
// The puzzle lottery, opened from the game window: the progress of every prize (part 1), bubbles
// that each pay their piece after an advert (part 2), and an eight-slot wheel spun after an
// advert. A completed set of the coin prize turns into 20000 coins. The view also holds
// the rules and the postal address to which prizes are sent. Its waits run on game time.
//
// A piece an advert paid for is the player's at once: the wheel's selector only shows which one,
// stops on that prize's own slot, and goes on after the view was hidden under another.
#include <cstddef>
#include <optional>
#include <vector>

#include "bonus/LotteryCell.h"
#include "core/AlphaChangeView.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "widgets/LoopScrollView.h"

class GiftOnShopData;
class LotteryData;
class PersonalInformationData;
class Profile;

class LotteryView final : public QvGame::AlphaChangeView {
 public:
  static constexpr int kExchangeCoins = 20000;
  // The text a personal information row holds while the player has entered nothing.
  static constexpr const char* kEmptyText = "null";
  // How far the top bar and the progress below it move down on a tall screen, clear of the notch.
  static constexpr float kBangTopShift = -50.0f;

  platform::Ref<platform::GameObject> addressRoot;
  platform::Ref<platform::Button> addressOpenBtn, addressClossBtn, addressSaveBtn;
  std::vector<platform::Ref<platform::InputField>> addressInputArray;
  int circle = 3;
  int prizeCount = 8;
  platform::Ref<platform::Button> closeBtn;
  platform::Ref<platform::Button> closePuzzleViewBtn, closePuzzleViewOKBtn;
  platform::Ref<platform::Button> ruleViewBtn, closeRuleViewBtn;
  platform::Ref<platform::GameObject> ruleRoot;
  platform::Ref<platform::Button> closedollarViewBtn;
  platform::Ref<platform::GameObject> dollarRoot;
  std::vector<platform::SpritePtr> puzzleSpriteArray;
  std::vector<platform::SpritePtr> lotterySpriteArray;
  // One row per lottery table row, in table order.
  platform::Ref<LoopScrollView> progressList;
  std::vector<platform::Ref<platform::GameObject>> part2CellArray;
  platform::Ref<platform::GameObject> part3Light;
  std::vector<platform::Ref<platform::Transform>> lotteryArrayPart3;
  platform::Ref<platform::GameObject> selectImageRoot;
  platform::Ref<platform::Button> part3LotteryBtn;
  platform::Ref<platform::GameObject> PuzzleViewRoot;
  std::vector<platform::Ref<LotteryCell>> lotteryCellLis;
  Profile* profile = nullptr;
  std::vector<LotteryData>* lotteryDataLis = nullptr;
  std::vector<GiftOnShopData>* giftOnShopLis = nullptr;
  std::vector<PersonalInformationData>* personalInformationDataLis = nullptr;
  std::vector<int> canGetPuzzle;
  std::vector<LotteryData*> qiPaoPuzzle;

  void InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void OnPause(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void OnResume(const std::shared_ptr<QvGame::BaseContext>& context) override;

  void RefreshPart1();
  // Shows table row index in a row of the progress list.
  void FillProgressRow(platform::GameObject& cell, int index) const;
  void RefreshPart2();
  void RefreshPart2Cell(int index);
  void AdsCallBack(int index);
  void Part3Lottery();
  platform::Coroutine StartPart3Lottery(LotteryData* lotteryData);
  void OpenPuzzleView(LotteryData& lotteryData);
  void OpenAdressView();
  void ClearTheNotch();
  void AddressSaveClick();
  platform::Coroutine StartLightAnimation();
  platform::Coroutine StartQiPaoAnimation();

  // The tuning level of the player's collection progress; null without tuning rows.
  GiftOnShopData* GetWeightData() const;
  GiftOnShopData* giftOnShopData() const { return GetWeightData(); }
  void GetCanGetPuzzle();
  // The weights with every row that cannot take another piece set to 0 (the last weight, which
  // keeps the draw defined, is kept).
  std::vector<int> GetTrueArray(const std::vector<int>& array) const;
  static int RandomByWeight(const std::vector<int>& weights);
  // A weighted draw of the prize a filler bubble pays, or with onTheWheel one of the prizes that
  // have a wheel slot; the coin prize when nothing can be drawn.
  LotteryData* GetLotteryData(bool onTheWheel = false);

  // The delays of the wheel's selector, one per slot it passes, for a stop on slot coronaIndex.
  std::vector<float> SpinDelays(int coronaIndex) const;
  // Rows by their conventions: the coin prize and the two unnamed fillers.
  LotteryData* CoinRow() const;
  LotteryData* FillerRow(int which) const;
  int RowIndex(const LotteryData& row) const;

  void Fields(platform::FieldVisitor& v) override;

 private:
  // One piece of the prize: a completed coin set turns into coins (true), else the piece is kept.
  bool CreditPiece(LotteryData& prize);
  // What the player is shown of a credited piece: the coin panel or the piece pop-up.
  void ShowPiece(LotteryData& prize, bool exchanged);
  bool HasWheelSlot(const LotteryData& row) const;
  // Moves the selector slot by slot to the stop of the spin under way, from where it stood.
  platform::Coroutine TurnSelector();
  // The prize a bubble offers: a drawable collectible for the first bubbles, else a filler.
  LotteryData* BubblePrize(int bubble, bool takeFromDrawable);
  void ShowBubble(int bubble);
  // Each wheel slot shows the prize of the row that has it.
  void ShowWheelPrizes();
  bool HasRowConventions() const;

  struct WheelSpin {
    LotteryData* prize = nullptr;  // already credited
    bool exchanged = false;
    int stopSlot = 0;
    size_t stepsDone = 0;
  };
  std::optional<WheelSpin> spin_;
};

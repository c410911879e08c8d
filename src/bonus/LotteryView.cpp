/*
 * Runs a lottery in which adverts earn pieces of prizes, either from bubbles or from a wheel, with
 * a list showing the progress. Both ways work on the same table rows: GetLotteryData draws a row
 * by weight, CreditPiece books the piece, and only then is the result shown. A bubble pays through
 * AdsCallBack and is refilled at once. The wheel keeps its state in spin_, so TurnSelector can go
 * on after the view was hidden. A separate form edits the stored address rows.
 */
#include "bonus/LotteryView.h"

#include <algorithm>
#include <string>

#include "core/ContextManager.h"
#include "core/KwLocalization.h"
#include "data/GameData.h"
#include "data/Utility.h"
#include "platform/anim/Animation.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/IfAlive.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/ButtonAds.h"

PEGDROP_REGISTER_COMPONENT(LotteryView);

using QvGame::Utility;

namespace {

template <class T>
T* ChildComponent(platform::GameObject* parent, std::string_view path) {
  // A null parent or a missing component gives null silently and a missing child is logged, so
  // callers must test the result.
  if (!parent) return nullptr;
  platform::Transform* child = parent->transform().Find(path);
  if (!child) {
    platform::Log::Error("LotteryView: \"{}\" has no child \"{}\"", parent->name(), path);
    return nullptr;
  }
  return child->gameObject().GetComponent<T>();
}

void SetText(platform::GameObject* parent, std::string_view path, const std::string& text) {
  if (auto* label = ChildComponent<platform::Text>(parent, path)) label->text = text;
}

// Prize names, descriptions and address labels are localization keys in the tables.
void SetLocalizedText(platform::GameObject* parent, std::string_view path, const std::string& key) {
  SetText(parent, path, QvGame::KwLocalization::GetText(key));
}

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// "  a b " becomes "a b", and a text of blanks becomes empty, which AddressSaveClick treats as no
// input.
std::string Trimmed(const std::string& text) {
  size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

void LotteryView::Fields(platform::FieldVisitor& v) {
  AlphaChangeView::Fields(v);
  v.Field("addressRoot", addressRoot);
  v.Field("addressOpenBtn", addressOpenBtn);
  v.Field("addressClossBtn", addressClossBtn);
  v.Field("addressSaveBtn", addressSaveBtn);
  v.Field("addressInputArray", addressInputArray);
  v.Field("circle", circle);
  v.Field("prizeCount", prizeCount);
  v.Field("closeBtn", closeBtn);
  v.Field("closePuzzleViewBtn", closePuzzleViewBtn);
  v.Field("closePuzzleViewOKBtn", closePuzzleViewOKBtn);
  v.Field("ruleViewBtn", ruleViewBtn);
  v.Field("closeRuleViewBtn", closeRuleViewBtn);
  v.Field("ruleRoot", ruleRoot);
  v.Field("closedollarViewBtn", closedollarViewBtn);
  v.Field("dollarRoot", dollarRoot);
  v.Field("puzzleSpriteArray", puzzleSpriteArray);
  v.Field("lotterySpriteArray", lotterySpriteArray);
  v.Field("progressList", progressList);
  v.Field("part2CellArray", part2CellArray);
  v.Field("part3Light", part3Light);
  v.Field("lotteryArrayPart3", lotteryArrayPart3);
  v.Field("selectImageRoot", selectImageRoot);
  v.Field("part3LotteryBtn", part3LotteryBtn);
  v.Field("PuzzleViewRoot", PuzzleViewRoot);
  v.Field("lotteryCellLis", lotteryCellLis);
}

void LotteryView::InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) {
  // The view borrows these lists. Its bubbles and its spin also keep pointers to single rows, so
  // the lottery list must not be resized while the view lives.
  GameData& data = GameData::Instance();
  profile = &data.profileList.at(0);
  lotteryDataLis = &data.lotteryDataList;
  giftOnShopLis = &data.giftOnShopDataList;
  personalInformationDataLis = &data.personalInformationDataList;
  SetActive(ruleRoot, false);

  for (size_t i = 0; i < lotteryCellLis.size(); ++i)
    if (lotteryCellLis[i]) lotteryCellLis[i]->Init(*this, static_cast<int>(i));

  // The returned handler holds its own copy of the Ref, so it stays valid after InitOnce has
  // returned.
  auto hide = [](platform::Ref<platform::GameObject> object) { return [object] { SetActive(object, false); }; };
  Utility::CommonSetButtonClick(
      addressOpenBtn.get(), platform::IfAlive(this, [](LotteryView& self) { self.OpenAdressView(); }), true);
  Utility::CommonSetButtonClick(addressClossBtn.get(), hide(addressRoot), true);
  Utility::CommonSetButtonClick(
      addressSaveBtn.get(), platform::IfAlive(this, [](LotteryView& self) { self.AddressSaveClick(); }), true);
  Utility::CommonSetButtonClick(ruleViewBtn.get(), [root = ruleRoot] { SetActive(root, true); }, true);
  Utility::CommonSetButtonClick(closeRuleViewBtn.get(), hide(ruleRoot), true);
  Utility::CommonSetButtonClick(closeBtn.get(), [] { QvGame::ContextManager::Instance().Pop(); }, true);
  Utility::CommonSetButtonClick(closePuzzleViewBtn.get(), hide(PuzzleViewRoot), true);
  Utility::CommonSetButtonClick(closePuzzleViewOKBtn.get(), hide(PuzzleViewRoot), true);
  Utility::CommonSetButtonClick(closedollarViewBtn.get(), hide(dollarRoot), true);
  if (auto* ads = part3LotteryBtn ? part3LotteryBtn->GetComponent<ButtonAds>() : nullptr)
    ads->Init(platform::IfAlive(this, [](LotteryView& self) { self.Part3Lottery(); }));
  else
    platform::Log::Error("LotteryView: the wheel button has no ButtonAds, the wheel cannot be spun");

  if (Utility::IsBangScreen()) ClearTheNotch();
  StartCoroutine(StartLightAnimation());
  ShowWheelPrizes();
  if (progressList)
    progressList->Init(static_cast<int>(lotteryDataLis->size()));
  else
    platform::Log::Error("LotteryView: no progress list, the prizes' progress cannot be shown");
  RefreshPart2();
}

void LotteryView::OnPause(const std::shared_ptr<QvGame::BaseContext>& context) { gameObject().SetActive(false); }

void LotteryView::OnResume(const std::shared_ptr<QvGame::BaseContext>& context) {
  gameObject().SetActive(true);
  // Hiding the view stopped its sequences; the light blinks on and a spin goes on to its stop.
  StartCoroutine(StartLightAnimation());
  if (spin_) StartCoroutine(TurnSelector());
}

platform::Coroutine LotteryView::StartLightAnimation() {
  // Has no end of its own and stops when the engine stops it. Two running at once would toggle the
  // light twice a second and cancel out.
  while (true) {
    co_await platform::WaitForSeconds(1);
    if (part3Light) part3Light->SetActive(!part3Light->activeSelf());
  }
}

platform::Coroutine LotteryView::StartQiPaoAnimation() {
  for (size_t i = 0; i < part2CellArray.size(); ++i) {
    if (part2CellArray[i])
      if (auto* clip = part2CellArray[i]->GetComponent<platform::Animation>()) clip->Play();
    // The random gap keeps the bubbles from moving in step; none is needed after the last one.
    if (i + 1 < part2CellArray.size()) co_await platform::WaitForSeconds(platform::Random::Range(0.1f, 0.5f));
  }
}

// --- rows and draws ---

bool LotteryView::HasRowConventions() const {
  // With 10 rows the coin prize is row 6 and the fillers are rows 8 and 9. The row helpers return
  // null for a shorter table.
  if (lotteryDataLis && lotteryDataLis->size() >= 4) return true;
  platform::Log::Error("LotteryData: {} rows; the lottery needs at least 4 (coin prize at n-4, fillers at n-2 and n-1)",
                       lotteryDataLis ? lotteryDataLis->size() : 0);
  return false;
}

LotteryData* LotteryView::CoinRow() const {
  return HasRowConventions() ? &(*lotteryDataLis)[lotteryDataLis->size() - 4] : nullptr;
}

LotteryData* LotteryView::FillerRow(int which) const {
  return HasRowConventions() ? &(*lotteryDataLis)[lotteryDataLis->size() - 2 + which] : nullptr;
}

// Pointer distance within the vector, so the row must be an element of that list; a copy would
// give a meaningless index.
int LotteryView::RowIndex(const LotteryData& row) const { return static_cast<int>(&row - lotteryDataLis->data()); }

// Picks the tuning level from how much of the collectible pieces the player holds. With level
// thresholds of 0, 0.3 and 0.6, holding 20 of 100 gives 0.2 and level 0, exactly 0.3 is still
// level 0, and 0.5 gives level 1.
GiftOnShopData* LotteryView::GetWeightData() const {
  if (!giftOnShopLis || giftOnShopLis->empty()) {
    platform::Log::Error("GiftOnShopData: no tuning level; every lottery draw pays the coin prize");
    return nullptr;
  }
  int64_t count = 0, maxGet = 0;
  for (const LotteryData& row : *lotteryDataLis) {
    // Only rows of type 0 are collectibles; the others would distort the ratio.
    if (row.type != 0) continue;
    count += row.Count();
    maxGet += row.maxGet;
  }
  // In single precision, as the thresholds are: a progress equal to a threshold stays below it.
  float ratio = maxGet > 0 ? static_cast<float>(count) / static_cast<float>(maxGet) : 0.0f;
  if (ratio <= 0) return &giftOnShopLis->front();
  for (size_t i = 0; i + 1 < giftOnShopLis->size(); ++i)
    if (ratio <= (*giftOnShopLis)[i + 1].GiftPuzzlesPercent()) return &(*giftOnShopLis)[i];
  return &giftOnShopLis->front();
}

// Lists the collectibles that are neither full nor on a bubble. The result depends on qiPaoPuzzle
// at the time of the call, so it matters whether a caller clears the old offers first.
void LotteryView::GetCanGetPuzzle() {
  canGetPuzzle.clear();
  for (size_t i = 0; i < lotteryDataLis->size(); ++i) {
    LotteryData& row = (*lotteryDataLis)[i];
    if (row.type != 0 || row.Count() >= row.maxGet) continue;
    if (std::find(qiPaoPuzzle.begin(), qiPaoPuzzle.end(), &row) != qiPaoPuzzle.end()) continue;
    canGetPuzzle.push_back(static_cast<int>(i));
  }
}

std::vector<int> LotteryView::GetTrueArray(const std::vector<int>& array) const {
  std::vector<int> weights = array;
  for (size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] < 0) {
      platform::Log::Error("GiftOnShopData: puzzleWeight[{}] is {}; a weight below 0 counts as 0", i, weights[i]);
      weights[i] = 0;
    }
    // The last weight, and weights beyond the last row, are only floored at 0; a draw beyond the
    // rows is caught in GetLotteryData.
    if (i + 1 == weights.size() || i >= lotteryDataLis->size()) continue;
    const LotteryData& row = (*lotteryDataLis)[i];
    bool offered = std::find(qiPaoPuzzle.begin(), qiPaoPuzzle.end(), &row) != qiPaoPuzzle.end();
    // A row with 4 of 5 pieces that is also on a bubble counts as full, because the bubble may
    // still pay the fifth.
    if (row.Count() >= row.maxGet || (offered && row.Count() + 1 >= row.maxGet)) weights[i] = 0;
  }
  return weights;
}

int LotteryView::RandomByWeight(const std::vector<int>& weights) { return Utility::RandomByWeight(weights); }

// Draws a row by the weights of the current level. With no level, a negative draw or a position
// outside the table it falls back to the coin row, so the result is null only when the table has
// fewer than 4 rows.
LotteryData* LotteryView::GetLotteryData(bool onTheWheel) {
  GiftOnShopData* level = GetWeightData();
  std::vector<int> weights = level ? GetTrueArray(level->PuzzleWeight()) : std::vector<int>{};
  // Rows without a slot lose their weight, so that the selector can stop on the prize that was
  // drawn.
  if (onTheWheel)
    for (size_t i = 0; i < weights.size() && i < lotteryDataLis->size(); ++i)
      if (!HasWheelSlot((*lotteryDataLis)[i])) weights[i] = 0;
  int position = level ? RandomByWeight(weights) : -1;
  if (position >= static_cast<int>(lotteryDataLis->size())) {
    platform::Log::Error("GiftOnShopData {}: puzzleWeight has {} weights for {} lottery rows; paying the coin prize",
                         level->id, level->PuzzleWeight().size(), lotteryDataLis->size());
    position = -1;
  }
  return position < 0 ? CoinRow() : &(*lotteryDataLis)[position];
}

// --- part 1: progress ---

void LotteryView::RefreshPart1() {
  if (progressList) progressList->RefreshAll();
}

// The shift adds to the present position, so a second call would move both parts again.
void LotteryView::ClearTheNotch() {
  for (const char* path : {"bg/top", "bg/part1"})
    if (auto* rect = dynamic_cast<platform::RectTransform*>(transform().Find(path))) rect->anchoredPosition.y += kBangTopShift;
}

void LotteryView::FillProgressRow(platform::GameObject& cell, int index) const {
  if (index < 0 || index >= static_cast<int>(lotteryDataLis->size())) return;
  size_t i = static_cast<size_t>(index);
  const LotteryData& row = (*lotteryDataLis)[i];
  if (auto* icon = ChildComponent<platform::Image>(&cell, "Icon"); icon && i < lotterySpriteArray.size()) {
    icon->sprite = lotterySpriteArray[i];
    icon->SetNativeSize();
  }
  SetLocalizedText(&cell, "name", row.name);
  // Holding 3 of 10 fills 0.3 of the bar, and 12 of 10 is cut to a full bar while the text still
  // says 12/10. A need of 0 leaves it empty and avoids the division.
  if (auto* fill = ChildComponent<platform::Image>(&cell, "progress/fill"))
    fill->fillAmount = row.duiHuanShuLiang > 0 ? std::clamp(static_cast<float>(row.Count()) / row.duiHuanShuLiang, 0.0f, 1.0f) : 0.0f;
  SetText(&cell, "progress/Text", std::to_string(row.Count()) + "/" + std::to_string(row.duiHuanShuLiang));
}

// --- part 2: bubbles ---

LotteryData* LotteryView::BubblePrize(int bubble, bool takeFromDrawable) {
  GiftOnShopData* level = GetWeightData();
  // With every collectible full or on offer, a real-prize bubble offers a filler instead.
  if (level && bubble < level->NotLuckyPuzzleNum() && !canGetPuzzle.empty()) {
    int pick = platform::Random::Range(0, static_cast<int>(canGetPuzzle.size()));
    LotteryData* row = &(*lotteryDataLis)[canGetPuzzle[pick]];
    // Taken out so that two bubbles filled in the same pass do not offer the same piece.
    if (takeFromDrawable) canGetPuzzle.erase(canGetPuzzle.begin() + pick);
    return row;
  }
  // Values 0 to 7 of 0 to 9 choose the first filler, so it appears four times as often as the
  // second.
  return FillerRow(platform::Random::Range(0, 10) < 8 ? 0 : 1);
}

void LotteryView::ShowBubble(int bubble) {
  if (bubble >= static_cast<int>(lotteryCellLis.size()) || !lotteryCellLis[bubble]) return;
  LotteryData* row = qiPaoPuzzle[bubble];
  auto& icon = lotteryCellLis[bubble]->icon;
  if (!icon || !row) return;
  size_t index = static_cast<size_t>(RowIndex(*row));
  // Pictures are matched to rows by index; a row without one clears the icon instead of keeping
  // the old prize's picture.
  icon->sprite = index < puzzleSpriteArray.size() ? puzzleSpriteArray[index] : nullptr;
}

void LotteryView::RefreshPart2() {
  StartCoroutine(StartQiPaoAnimation());
  // Cleared before GetCanGetPuzzle, or the old offers would be excluded from the new ones. If the
  // table is too short the list stays empty, and AdsCallBack then rejects every index.
  qiPaoPuzzle.clear();
  if (!HasRowConventions()) return;
  GetCanGetPuzzle();
  for (size_t a = 0; a < lotteryCellLis.size(); ++a) {
    // Every cell gets an entry, even one whose object is missing, so that bubble numbers and list
    // positions agree.
    qiPaoPuzzle.push_back(BubblePrize(static_cast<int>(a), true));
    ShowBubble(static_cast<int>(a));
  }
}

void LotteryView::RefreshPart2Cell(int index) {
  if (index < 0 || index >= static_cast<int>(qiPaoPuzzle.size())) return;
  if (index < static_cast<int>(part2CellArray.size()) && part2CellArray[index]) {
    platform::Transform& bubble = part2CellArray[index]->transform();
    bubble.set_localScale(glm::vec3(0.0f));
    platform::Tween::Scale(bubble, 1.0f, 0.7f);
  }
  // The old offer is still in qiPaoPuzzle here, so a collectible just shown does not come straight
  // back. The list is rebuilt on each refill, which is why the pick need not be erased from it.
  GetCanGetPuzzle();
  qiPaoPuzzle[index] = BubblePrize(index, false);
  ShowBubble(index);
}

void LotteryView::AdsCallBack(int index) {
  if (index < 0 || index >= static_cast<int>(qiPaoPuzzle.size()) || !qiPaoPuzzle[index]) return;
  LotteryData* prize = qiPaoPuzzle[index];
  // The last two rows are fillers that serve as pictures only; behind them the prize is drawn by
  // weight now. A bubble with a collectible pays exactly what it showed.
  if (RowIndex(*prize) >= static_cast<int>(lotteryDataLis->size()) - 2) prize = GetLotteryData();
  // CreditPiece is evaluated as an argument, so the piece is booked before any panel opens.
  if (prize) ShowPiece(*prize, CreditPiece(*prize));
  RefreshPart2Cell(index);
  RefreshPart1();
}

// Returns true when the piece completed the coin prize and was exchanged. With 10 needed, a count
// of 8 becomes 9 and returns false; 9 becomes 0, pays the coins and returns true. Pieces above the
// need are carried over, and other rows simply gain one.
bool LotteryView::CreditPiece(LotteryData& prize) {
  if (&prize == CoinRow() && prize.Count() + 1 >= prize.duiHuanShuLiang) {
    prize.SetCount(prize.Count() + 1 - prize.duiHuanShuLiang);
    profile->SetCoin(profile->Coin() + kExchangeCoins);
    return true;
  }
  prize.SetCount(prize.Count() + 1);
  return false;
}

void LotteryView::ShowPiece(LotteryData& prize, bool exchanged) {
  if (!exchanged) return OpenPuzzleView(prize);
  SetActive(dollarRoot, true);
  RefreshPart1();
}

void LotteryView::OpenPuzzleView(LotteryData& lotteryData) {
  SetActive(PuzzleViewRoot, true);
  size_t index = static_cast<size_t>(RowIndex(lotteryData));
  if (auto* icon = ChildComponent<platform::Image>(PuzzleViewRoot.get(), "bg/Light/Icon"))
    icon->sprite = index < puzzleSpriteArray.size() ? puzzleSpriteArray[index] : nullptr;
  SetLocalizedText(PuzzleViewRoot.get(), "bg/name", lotteryData.name);
  SetLocalizedText(PuzzleViewRoot.get(), "bg/des", lotteryData.rewardText);
  RefreshPart1();
}

// --- part 3: the wheel ---

void LotteryView::ShowWheelPrizes() {
  for (size_t i = 0; i < lotteryDataLis->size(); ++i) {
    const LotteryData& row = (*lotteryDataLis)[i];
    // Bounded by the slot objects, while HasWheelSlot goes by prizeCount; the two must agree for
    // each drawable prize to have a visible slot.
    if (row.isInCorona <= 0 || row.coronaIndex < 0 || row.coronaIndex >= static_cast<int>(lotteryArrayPart3.size())) continue;
    platform::Transform* slot = lotteryArrayPart3[row.coronaIndex].get();
    if (!slot || i >= lotterySpriteArray.size()) continue;
    if (auto* icon = ChildComponent<platform::Image>(&slot->gameObject(), "Icon")) icon->sprite = lotterySpriteArray[i];
  }
}

bool LotteryView::HasWheelSlot(const LotteryData& row) const {
  return row.isInCorona > 0 && row.coronaIndex >= 0 && row.coronaIndex < prizeCount;
}

void LotteryView::Part3Lottery() {
  // Ensures that GetLotteryData finds at least the coin row, since StartPart3Lottery uses the
  // pointer without a test.
  if (!HasRowConventions()) return;
  StartCoroutine(StartPart3Lottery(GetLotteryData(true)));
}

std::vector<float> LotteryView::SpinDelays(int coronaIndex) const {
  // For slot 2 of 8 with 3 circles this is 2 + 24 + 1 = 27 steps; the last is step 26, and 26 % 8
  // is slot 2 again.
  int steps = coronaIndex + circle * prizeCount + 1;
  std::vector<float> delays;
  float t = 1.0f;
  for (int i = 0; i < steps; ++i) {
    // Faster for the first five sixths of the way, then slower to the stop.
    if (static_cast<float>(steps) / 1.2f > static_cast<float>(i))
      t -= 0.2f;
    else
      t += 0.1f;
    // The delay falls from 0.8 s and then holds at 0.1 s. Of 27 steps the first 23 belong to the
    // fast part, and the last four wait about 0.2, 0.3, 0.4 and 0.5 s.
    if (t < 0) t = 0.1f;
    delays.push_back(t);
  }
  return delays;
}

// A plain function that passes on TurnSelector's coroutine: it awaits nothing itself, so the
// credit and the button lock happen during the call, not when the coroutine first runs.
platform::Coroutine LotteryView::StartPart3Lottery(LotteryData* lotteryData) {
  // The advert has paid: the piece is kept now, whatever becomes of the view during the spin.
  WheelSpin spin{lotteryData, CreditPiece(*lotteryData)};
  int slots = std::max(prizeCount, 1);
  // The coin row used as a fallback may have no slot, so the stop is forced into the wheel's
  // range; the prize itself is unaffected.
  spin.stopSlot = std::clamp(lotteryData->coronaIndex, 0, slots - 1);
  if (!HasWheelSlot(*lotteryData))
    platform::Log::Error("LotteryData {}: no wheel slot 0..{} (isInCorona {}, coronaIndex {}); the selector stops on slot {}",
                         lotteryData->id, slots - 1, lotteryData->isInCorona, lotteryData->coronaIndex, spin.stopSlot);
  spin_ = spin;
  if (part3LotteryBtn) part3LotteryBtn->interactable = false;
  SetActive(selectImageRoot, true);
  return TurnSelector();
}

// Needs spin_ to be set. The delays depend only on the stop slot and the wheel's settings, so a
// restart from OnResume computes the same list and continues at stepsDone.
platform::Coroutine LotteryView::TurnSelector() {
  size_t slots = static_cast<size_t>(std::max(prizeCount, 1));
  std::vector<float> delays = SpinDelays(spin_->stopSlot);
  while (spin_->stepsDone < delays.size()) {
    // Counted before the wait, so a spin hidden on step 12 resumes with step 13 instead of
    // repeating it.
    size_t step = spin_->stepsDone++;
    size_t slot = step % slots;
    if (selectImageRoot && slot < lotteryArrayPart3.size() && lotteryArrayPart3[slot]) {
      platform::Transform& selector = selectImageRoot->transform();
      selector.SetParent(lotteryArrayPart3[slot].get(), false);
      selector.set_localPosition(glm::vec3(0.0f));
      selector.set_localScale(glm::vec3(1.0f));
    }
    co_await platform::WaitForSeconds(delays[step]);
  }
  co_await platform::WaitForSeconds(1);
  // Copied because reset destroys the original, and cleared before the result is shown so that a
  // later OnResume finds no spin to continue.
  WheelSpin done = *spin_;
  spin_.reset();
  ShowPiece(*done.prize, done.exchanged);
  SetActive(selectImageRoot, false);
  if (part3LotteryBtn) part3LotteryBtn->interactable = true;
}

// --- the address form ---

void LotteryView::OpenAdressView() {
  SetActive(addressRoot, true);
  // Fields and rows are paired by position, and the shorter list sets the limit.
  for (size_t i = 0; i < addressInputArray.size() && i < personalInformationDataLis->size(); ++i) {
    platform::InputField* input = addressInputArray[i].get();
    if (!input) continue;
    const PersonalInformationData& row = (*personalInformationDataLis)[i];
    SetLocalizedText(&input->gameObject(), "TiTle", row.name);
    // The stored placeholder for "nothing entered" is shown as an empty field, so the player need
    // not delete it.
    input->set_text(row.Text() == kEmptyText ? std::string() : row.Text());
  }
}

// Pairs fields and rows as OpenAdressView does, so a text returns to the row it came from. The
// form closes even when no field had anything to store.
void LotteryView::AddressSaveClick() {
  for (size_t i = 0; i < addressInputArray.size() && i < personalInformationDataLis->size(); ++i) {
    if (!addressInputArray[i]) continue;
    // A field left empty (or only blanks) keeps what was stored.
    std::string text = Trimmed(addressInputArray[i]->text());
    if (!text.empty()) (*personalInformationDataLis)[i].SetText(text);
  }
  SetActive(addressRoot, false);
}

/*
 * Opens the lottery through the context manager and drives it on stepped time, so its adverts,
 * coroutines and panels run as they do in play. The prize rows and tuning levels live in one
 * shared game-data object that both the tests and the view use: a test changes a count or a weight
 * there, then calls a view method or taps a button. A payment ends in a higher row count, after
 * which the piece pop-up or the coin panel shows. Tests that call the pay-out methods directly
 * leave the adverts out; the advert test goes through real taps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <vector>

#include "bonus/BonusFixture.h"
#include "bonus/LotteryView.h"
#include "core/contexts/ExitViewContext.h"
#include "core/contexts/LotteryViewContext.h"
#include "core/KwLocalization.h"
#include "core/ResourceManager.h"
#include "data/GameData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// Holds an open lottery for its tests. The view exists before a test body runs, so a test that
// needs another screen size has to pop this one and open its own.
class LotteryViewTest : public testing_support::BonusFixture {
 protected:
  void SetUp() override {
    BonusFixture::SetUp();
    view = Open<QvGame::LotteryViewContext, LotteryView>();
    ASSERT_NE(view, nullptr);
  }
  // The live table, not a copy. Bubbles keep pointers to its rows, so a test that grows the vector
  // must not use bubble pointers taken earlier.
  static std::vector<LotteryData>& rows() { return GameData::Instance().lotteryDataList; }
  static std::vector<GiftOnShopData>& levels() { return GameData::Instance().giftOnShopDataList; }
  static int Pieces() {
    // Sums the whole table because the prize of a draw is not known beforehand. The total grows by
    // one per pay-out as long as the coin set stays incomplete: completing it takes that row from
    // 9 to 0.
    int sum = 0;
    for (const auto& row : rows()) sum += row.Count();
    return sum;
  }
  // Collectible pieces held so that the progress is count / 170 (the table's 8 collectible prizes).
  static void HoldCollectible(int count) {
    // Fills the type 0 rows in table order, each up to its maxGet, and hands the remainder on.
    // Rows after the point where the count runs out are set to 0, so an earlier call leaves
    // nothing behind. What exceeds the combined maxGet is dropped.
    for (auto& row : rows()) {
      if (row.type != 0) continue;
      int take = std::min(count, row.maxGet);
      row.SetCount(take);
      count -= take;
    }
  }
  // The list row showing table row id; null when none does.
  platform::GameObject* Row(int id) const {
    // An inactive row may still carry an old id, so hidden ones are passed over.
    for (auto& item : view->progressList->itemList)
      if (item && item->id == id && item->gameObject().activeSelf()) return &item->gameObject();
    return nullptr;
  }
  template <class T>
  static T* At(platform::GameObject* row, const char* path) {
    // A null row or a missing child gives null instead of a crash, which lets callers chain this
    // straight onto Row().
    platform::Transform* child = row ? row->transform().Find(path) : nullptr;
    return child ? child->gameObject().GetComponent<T>() : nullptr;
  }
  std::string CellText(int cell, const char* path) const {
    // Any missing link (row, child or text component) comes back as a readable marker such as "<no
    // row 3>", so the comparison fails with a message instead of dereferencing null.
    auto* text = At<platform::Text>(Row(cell), path);
    return text ? text->text : "<no row " + std::to_string(cell) + ">";
  }

  LotteryView* view = nullptr;
};

TEST_F(LotteryViewTest, TheViewHidesUnderAnotherAndItsLightBlinksOnAfterwards) {
  // Compares the light before and after 1.05 s. It is true for an odd number of switches in that
  // time; an even number would look like no blink at all.
  auto blinks = [this] {
    bool was = view->part3Light->activeSelf();
    StepSeconds(1.05);
    return view->part3Light->activeSelf() != was;
  };
  EXPECT_TRUE(blinks());
  auto context = QvGame::ContextManager::Instance().PeekOrNull();
  // Calls the pause and resume hooks directly, with the lottery's own context, so no second view
  // has to be opened. Two blinks are asked for afterwards because one change alone would not show
  // that the light keeps going.
  view->OnPause(context);
  EXPECT_FALSE(view->gameObject().activeSelf());
  view->OnResume(context);
  EXPECT_TRUE(view->gameObject().activeSelf());
  EXPECT_TRUE(blinks());
  EXPECT_TRUE(blinks());
}

TEST_F(LotteryViewTest, TheProgressListShowsEveryPrizeInTableOrder) {
  // These two rows are the only ones given pieces. The fill check below expects 0 for all the
  // others, so it relies on the fixture starting with empty counts.
  rows()[1].SetCount(3);
  rows()[4].SetCount(rows()[4].duiHuanShuLiang + 2);  // more than needed: the bar stops full
  view->RefreshPart1();
  const auto& items = view->progressList->itemList;
  ASSERT_EQ(items.size(), rows().size());  // the table fits: one row each, none to recycle
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    ASSERT_TRUE(items[i]) << i;
    EXPECT_EQ(items[i]->id, i);
    auto* rect = items[i]->gameObject().rectTransform();
    EXPECT_EQ(rect->anchoredPosition, view->progressList->PositionOf(i)) << "row " << i;
    const LotteryData& row = rows()[i];
    EXPECT_EQ(CellText(i, "name"), QvGame::KwLocalization::GetText(row.name));
    // The text shows the true count even where the bar is capped: two more than a need of 10 would
    // read "12/10" beside a full bar.
    EXPECT_EQ(CellText(i, "progress/Text"), std::to_string(row.Count()) + "/" + std::to_string(row.duiHuanShuLiang));
    EXPECT_EQ(At<platform::Image>(Row(i), "Icon")->sprite, view->lotterySpriteArray[i]) << "row " << i;
    float expected = i == 1 ? 3.0f / row.duiHuanShuLiang : i == 4 ? 1.0f : 0.0f;
    EXPECT_FLOAT_EQ(At<platform::Image>(Row(i), "progress/fill")->fillAmount, expected) << "row " << i;
  }
  // Six across, then the next line.
  EXPECT_EQ(items[6]->gameObject().rectTransform()->anchoredPosition.x, items[0]->gameObject().rectTransform()->anchoredPosition.x);
  // Anchored y grows upwards, so the lower line has the smaller value.
  EXPECT_LT(items[6]->gameObject().rectTransform()->anchoredPosition.y, items[5]->gameObject().rectTransform()->anchoredPosition.y);
}

TEST_F(LotteryViewTest, TheTopBarAndTheProgressClearTheNotchOfATallScreenOnly) {
  // The view opened by SetUp was laid out for the default height. It is closed first, so that the
  // loop opens a new one for each height.
  QvGame::ContextManager::Instance().Pop();
  StepSeconds(1.0);
  struct Case {
    int height;
    float shift;
  };
  for (Case c : {Case{1920, 0.0f}, Case{2400, -50.0f}}) {
    // Must come before Open, since the shift is checked on a view that gets no later layout call.
    platform::Screen::height = c.height;
    LotteryView* opened = Open<QvGame::LotteryViewContext, LotteryView>();
    ASSERT_NE(opened, nullptr);
    auto* top = dynamic_cast<platform::RectTransform*>(opened->transform().Find("bg/top"));
    auto* progress = dynamic_cast<platform::RectTransform*>(opened->transform().Find("bg/part1"));
    ASSERT_TRUE(top && progress);
    EXPECT_EQ(top->anchoredPosition.y, c.shift) << c.height;
    // The progress part sits at -210 by itself and takes the same shift as the top bar: on the
    // 2400 screen it stands at -210 - 50 = -260.
    EXPECT_EQ(progress->anchoredPosition.y, -210.0f + c.shift) << c.height;
    QvGame::ContextManager::Instance().Pop();
    StepSeconds(1.0);
  }
}

TEST_F(LotteryViewTest, PrizeNamesDescriptionsAndAddressLabelsAreInThePlayersLanguage) {
  struct Case {
    QvGame::SystemLanguage language;
    const char *earbuds, *description, *fullName;
  };
  const Case cases[] = {
      {QvGame::SystemLanguage::English, "Wireless earbuds", "Collect 15 pieces and we send you wireless earbuds", "Full name"},
      {QvGame::SystemLanguage::French, "Écouteurs sans fil", "Réunissez 15 pièces et nous vous envoyons des écouteurs sans fil", "Nom complet"},
      {QvGame::SystemLanguage::Russian, "Беспроводные наушники", "Соберите 15 кусочков, и мы пришлём вам беспроводные наушники", "Имя и фамилия"},
      {QvGame::SystemLanguage::Thai, "หูฟังไร้สาย", "สะสม 15 ชิ้น แล้วเราจะส่งหูฟังไร้สายให้คุณ", "ชื่อ-นามสกุล"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.earbuds);
    QvGame::KwLocalization::ManualSetLanguage(c.language);
    // Rows keep the text they were filled with, so the list is refreshed after the language
    // changes and before the names are read.
    view->RefreshPart1();
    EXPECT_EQ(CellText(2, "name"), c.earbuds);
    view->OpenPuzzleView(rows()[2]);
    EXPECT_EQ(At<platform::Text>(view->PuzzleViewRoot.get(), "bg/name")->text, c.earbuds);
    EXPECT_EQ(At<platform::Text>(view->PuzzleViewRoot.get(), "bg/des")->text, c.description);
    view->OpenAdressView();
    ASSERT_FALSE(view->addressInputArray.empty());
    EXPECT_EQ(At<platform::Text>(&view->addressInputArray[0]->gameObject(), "TiTle")->text, c.fullName);
    // Every row names texts that the language's table (or the English one) has.
    std::vector<std::string> keys;
    // Collects the keys of all prizes and address fields, so a text missing for any row is caught,
    // not just for the earbuds compared above.
    for (const LotteryData& row : rows()) keys.insert(keys.end(), {row.name, row.rewardText});
    for (const PersonalInformationData& row : GameData::Instance().personalInformationDataList) keys.push_back(row.name);
    // With a start position of 0, rfind can match only at the very beginning; npos therefore means
    // that the text does not start with the missing-text marker.
    for (const std::string& key : keys)
      EXPECT_EQ(QvGame::KwLocalization::GetText(key).rfind("[NoDefine]", 0), std::string::npos) << key;
  }
}

TEST_F(LotteryViewTest, ALongProgressListKeepsAFewRowsAndFillsThemInOrderWhileScrolling) {
  const size_t table = rows().size();
  // Copies of the first prize pad the table to 1000 rows. Each gets its own name, so a row filled
  // from the wrong index shows up in the name check. The names need no translation, because both
  // sides of that check pass through GetText.
  LotteryData extra = rows()[0];
  for (size_t i = table; i < 1000; ++i) {
    extra.name = "prize " + std::to_string(i);
    rows().push_back(extra);
  }
  view->progressList->Init(static_cast<int>(rows().size()));
  auto* pool = QvGame::ResourceManager::Instance().FindPool("Prefab/Bonus/LotteryProgressCell");
  ASSERT_NE(pool, nullptr);
  const size_t live = view->progressList->itemList.size();
  EXPECT_LE(live, 18u);  // two lines in view and one beyond, six each
  EXPECT_GE(live, 12u);
  // Lines of 260 in a view of 520: the last scroll position shows the last line at the bottom.
  const float end = 167 * 260 - 520;
  // 97 does not divide 260, so the stops fall at many different offsets within a line instead of
  // always on a line's edge. The last stop is 42874, where the final line is already in view.
  for (float p = 0; p <= end; p += 97) {
    view->progressList->SetScrollPosition(p);
    ASSERT_EQ(view->progressList->itemList.size(), live) << "at " << p;
    // Scrolling must reuse the rows it has: a growing number here would mean rows taken from the
    // pool and not given back.
    ASSERT_EQ(pool->objectsInUse(), static_cast<int>(live)) << "at " << p;
    std::vector<int> ids;
    // Near the end there are more rows than prizes left to show, so hidden rows are not counted.
    for (auto& item : view->progressList->itemList)
      if (item->gameObject().activeSelf()) ids.push_back(item->id);
    std::sort(ids.begin(), ids.end());
    // Steps of exactly one rule out both a gap and two rows showing the same prize.
    for (size_t k = 1; k < ids.size(); ++k) ASSERT_EQ(ids[k], ids[k - 1] + 1) << "at " << p;
    // The rows in view are the ones at the scroll position.
    int firstInView = static_cast<int>(p / 260) * 6;
    int lastInView = std::min(static_cast<int>(std::ceil((p + 520) / 260)) * 6 - 1, 999);
    ASSERT_LE(ids.front(), firstInView) << "at " << p;
    ASSERT_GE(ids.back(), lastInView) << "at " << p;
    for (int id : ids) {
      ASSERT_EQ(CellText(id, "name"), QvGame::KwLocalization::GetText(rows()[id].name)) << "at " << p;
      ASSERT_EQ(Row(id)->rectTransform()->anchoredPosition, view->progressList->PositionOf(id)) << "at " << p;
    }
  }
  EXPECT_EQ(CellText(999, "name"), QvGame::KwLocalization::GetText("prize 999"));
}

TEST_F(LotteryViewTest, TheTuningLevelFollowsCollectionProgress) {
  ASSERT_EQ(levels().size(), 4u);
  struct Case {
    int held;  // of 170 collectible pieces
    size_t level;
  };
  // The step up needs more than the threshold, not equality: 102 / 170 = 0.6 stays on level 1 and
  // 153 / 170 = 0.9 on level 2, while one more piece moves on in both cases.
  const Case cases[] = {{0, 0}, {51, 0},  // exactly the second level's 0.3: still the first level
                        {52, 1}, {102, 1}, {103, 2}, {153, 2}, {154, 0}};  // above every threshold: the first again
  for (const Case& c : cases) {
    HoldCollectible(c.held);
    // Compares addresses, so the answer must be the table's own entry and not a copy with equal
    // values.
    EXPECT_EQ(view->GetWeightData(), &levels()[c.level]) << c.held << " pieces";
  }
}

TEST_F(LotteryViewTest, FullPrizesCannotBeDrawnAndTheTableWeightsStay) {
  std::vector<int> weights(rows().size(), 1);
  rows()[2].SetCount(rows()[2].maxGet);      // full
  rows()[3].SetCount(rows()[3].maxGet - 1);  // one short, and offered by a bubble
  // A piece on offer counts as if it were already held: maxGet - 1 plus the bubble's one reaches
  // maxGet. Without that, a draw could take the last place before the bubble pays.
  view->qiPaoPuzzle[0] = &rows()[3];
  std::vector<int> drawable = view->GetTrueArray(weights);
  // Blocked prizes get weight 0 and are not removed, so an index into the result is still a table
  // row.
  for (size_t i = 0; i < drawable.size(); ++i) EXPECT_EQ(drawable[i], i == 2 || i == 3 ? 0 : 1) << "row " << i;
  // The caller's weights must come back unchanged; zeroing them in place would block a prize for
  // later draws as well.
  EXPECT_EQ(weights, std::vector<int>(rows().size(), 1));

  std::vector<int> onlyLast(rows().size(), 0);
  onlyLast.back() = 4;
  // With all prizes full, each weight but the last would be 0.
  for (auto& row : rows()) row.SetCount(row.maxGet);
  EXPECT_EQ(view->GetTrueArray(onlyLast).back(), 4);  // the last weight keeps the draw defined
  // Weights that sum to zero leave nothing to pick, and -1 says so; callers must check for it
  // before indexing.
  EXPECT_EQ(LotteryView::RandomByWeight(std::vector<int>(5, 0)), -1);
  std::vector<int> one = {0, 0, 7, 0};
  EXPECT_EQ(LotteryView::RandomByWeight(one), 2);
}

TEST_F(LotteryViewTest, DrawsFollowTheWeightsOfTheLevel) {
  // Weights 3 and 1 out of a total of 4 put row 5 at 0.75 and row 11 at 0.25. With no pieces held,
  // level 0 is the one in force.
  levels()[0].SetPuzzleWeight({0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 1});
  int speaker = 0, golden = 0;
  for (int i = 0; i < 400; ++i) {
    // A draw only picks a row. If it also added pieces, row 5 could fill up during the 400 draws
    // and skew the shares.
    LotteryData* drawn = view->GetLotteryData();
    speaker += drawn == &rows()[5];
    golden += drawn == &rows()[11];
  }
  EXPECT_EQ(speaker + golden, 400);
  // The share has a standard deviation of about 0.022 over 400 draws, so 0.07 is a little over
  // three of them: 272 to 328 hits pass.
  EXPECT_NEAR(speaker / 400.0, 0.75, 0.07);
  levels()[0].SetPuzzleWeight(std::vector<int>(rows().size(), 0));
  EXPECT_EQ(view->GetLotteryData(), view->CoinRow());  // nothing to draw: the coin prize
}

TEST_F(LotteryViewTest, BubblesOfferDifferentDrawablePrizesThenFillers) {
  GiftOnShopData* level = view->GetWeightData();
  // The two lists run in parallel: entry a of one is the prize shown by cell a of the other.
  ASSERT_EQ(view->qiPaoPuzzle.size(), view->lotteryCellLis.size());
  std::set<LotteryData*> offered;
  for (int a = 0; a < static_cast<int>(view->qiPaoPuzzle.size()); ++a) {
    LotteryData* row = view->qiPaoPuzzle[a];
    int index = view->RowIndex(*row);
    // The level decides how many bubbles come first with real, distinct prizes. The rest take one
    // of the table's last two rows and may repeat.
    if (a < level->NotLuckyPuzzleNum()) {
      EXPECT_EQ(row->type, 0) << "bubble " << a;
      EXPECT_TRUE(offered.insert(row).second) << "bubble " << a << " repeats a prize";
    } else {
      EXPECT_GE(index, static_cast<int>(rows().size()) - 2) << "bubble " << a;
    }
    // The picture is chosen by table row, not by the bubble's position.
    EXPECT_EQ(view->lotteryCellLis[a]->icon->sprite, view->puzzleSpriteArray[index]);
  }
}

TEST_F(LotteryViewTest, ABubblePaysItsOwnPieceAndAFillerPaysADraw) {
  // Kept as a pointer before paying, so the checks below follow this prize whatever bubble 0
  // offers afterwards.
  LotteryData* offered = view->qiPaoPuzzle[0];
  int before = offered->Count();
  view->AdsCallBack(0);
  EXPECT_EQ(offered->Count(), before + 1);
  EXPECT_TRUE(view->PuzzleViewRoot->activeSelf());
  auto* name = view->PuzzleViewRoot->transform().Find("bg/name")->gameObject().GetComponent<platform::Text>();
  EXPECT_EQ(name->text, QvGame::KwLocalization::GetText(offered->name));
  int cell = view->RowIndex(*offered);
  EXPECT_EQ(CellText(cell, "progress/Text"), std::to_string(before + 1) + "/" + std::to_string(offered->duiHuanShuLiang));

  // Subtracting the table's start turns the level in force into its index. With row 7 as the sole
  // weight, the draw behind the filler has a known result.
  levels()[view->GetWeightData() - levels().data()].SetPuzzleWeight({0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0});
  view->qiPaoPuzzle[1] = view->FillerRow(0);
  int headphones = rows()[7].Count(), filler = view->FillerRow(0)->Count();
  view->AdsCallBack(1);
  EXPECT_EQ(rows()[7].Count(), headphones + 1);
  // The filler stands for a draw and gains no piece itself.
  EXPECT_EQ(view->FillerRow(0)->Count(), filler);
}

TEST_F(LotteryViewTest, ACompleteCoinSetTurnsInto20000Coins) {
  LotteryData* coins = view->CoinRow();
  ASSERT_EQ(coins->duiHuanShuLiang, 10);
  struct Case {
    int held, left, coinsAdded;
    bool panel, popup;
  };
  // 8 + 1 = 9 falls short of 10, so the piece pop-up shows. 9 + 1 = 10 completes the set: the row
  // returns to 0, the balance goes from 500 to 20500, and the coin panel takes the pop-up's place.
  for (Case c : {Case{8, 9, 0, false, true}, Case{9, 0, 20000, true, false}}) {
    // The first case leaves the pop-up open, which would make the second one fail.
    view->PuzzleViewRoot->SetActive(false);
    view->dollarRoot->SetActive(false);
    coins->SetCount(c.held);
    profile().SetCoin(500);
    view->qiPaoPuzzle[2] = coins;
    view->AdsCallBack(2);
    EXPECT_EQ(coins->Count(), c.left) << c.held;
    EXPECT_EQ(profile().Coin(), 500 + c.coinsAdded) << c.held;
    EXPECT_EQ(view->dollarRoot->activeSelf(), c.panel) << c.held;
    EXPECT_EQ(view->PuzzleViewRoot->activeSelf(), c.popup) << c.held;
  }
}

TEST_F(LotteryViewTest, TheSelectorSpeedsUpRunsAndSlowsDownToItsStop) {
  std::vector<float> delays = view->SpinDelays(0);
  // Five delays of the start, sixteen at running speed and four of the slowdown make 25 for slot
  // 0. A later slot adds one delay per slot, hence 28 for slot 3.
  ASSERT_EQ(delays.size(), 25u);
  const float start[] = {0.8f, 0.6f, 0.4f, 0.2f};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(delays[i], start[i], 1e-5) << i;
  EXPECT_NEAR(delays[4], 0.0f, 1e-5);
  for (int i = 5; i <= 20; ++i) EXPECT_NEAR(delays[i], 0.1f, 1e-5) << i;
  const float end[] = {0.2f, 0.3f, 0.4f, 0.5f};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(delays[21 + i], end[i], 1e-5) << i;
  EXPECT_EQ(view->SpinDelays(3).size(), 28u);
}

TEST_F(LotteryViewTest, TheWheelStopsOnTheWonPrizeAndPaysIt) {
  LotteryData& watch = rows()[3];  // on slot 6
  ASSERT_GT(watch.isInCorona, 0);
  // Set on all levels, because the choice must hold for whichever one the progress selects.
  for (auto& level : levels()) level.SetShowOutWithLuckyPuzzle(-1);  // always show the won prize
  int before = watch.Count();
  // Starts the spin with a fixed prize, leaving out the draw and the advert. The coroutine pays
  // before its first wait, so the count can be read on the next line.
  view->StartCoroutine(view->StartPart3Lottery(&watch));
  EXPECT_EQ(watch.Count(), before + 1) << "the piece the advert paid for is kept at once";
  // The button stays off until the pop-up shows, so two spins cannot move the one selector at the
  // same time.
  EXPECT_FALSE(view->part3LotteryBtn->interactable);
  EXPECT_TRUE(view->selectImageRoot->activeSelf());
  std::vector<float> delays = view->SpinDelays(6);
  // The start value has to be 0.0: with an integer 0 each partial sum would be cut to a whole
  // number.
  double spin = std::accumulate(delays.begin(), delays.end(), 0.0);
  // Stops just after the last delay, in the pause between the selector's halt and the pop-up, so
  // both can be checked apart.
  StepSeconds(spin + 0.1);
  EXPECT_EQ(view->selectImageRoot->transform().parent(), view->lotteryArrayPart3[6].get());
  EXPECT_FALSE(view->PuzzleViewRoot->activeSelf()) << "shown only once the selector stopped";
  StepSeconds(1.0);
  // The pop-up only displays the prize; a second payment here would show as before + 2.
  EXPECT_EQ(watch.Count(), before + 1);
  EXPECT_TRUE(view->PuzzleViewRoot->activeSelf());
  EXPECT_FALSE(view->selectImageRoot->activeSelf());
  EXPECT_TRUE(view->part3LotteryBtn->interactable);
}

TEST_F(LotteryViewTest, BubblesAndTheWheelPayOnlyAfterAWatchedAdvert) {
  StepSeconds(3.0);  // the first videos have loaded
  platform::Transform& bubble = view->part2CellArray[0]->transform();
  int pieces = Pieces();
  TapOn(bubble);
  ASSERT_TRUE(Ads().IsShowingAd());
  Ads().CloseShowing();
  // Gives a late pay-out time to show itself, and the next video time to load.
  StepSeconds(3.0);
  EXPECT_EQ(Pieces(), pieces);
  EXPECT_FALSE(view->PuzzleViewRoot->activeSelf());

  TapOn(bubble);
  WatchAdvert();
  EXPECT_EQ(Pieces(), pieces + 1);
  EXPECT_TRUE(view->PuzzleViewRoot->activeSelf());
  TapOn(view->closePuzzleViewOKBtn->transform());
  EXPECT_FALSE(view->PuzzleViewRoot->activeSelf());

  StepSeconds(3.0);
  TapOn(view->part3LotteryBtn->transform());
  WatchAdvert();
  EXPECT_FALSE(view->part3LotteryBtn->interactable);  // spinning
  // Long enough for the spin and the pause before its pop-up.
  StepSeconds(12.0);
  EXPECT_EQ(Pieces(), pieces + 2);
  EXPECT_TRUE(view->part3LotteryBtn->interactable);
}

// Spins the wheel as its advert's pay-out does and runs frames until the piece pop-up or the coin
// panel shows; answers the slot the selector stopped on.
int SpinToTheStop(LotteryView& view, const std::function<void(double)>& step) {
  // Either panel ends the loop below, so one left open by the spin before would stop it before the
  // first step.
  view.PuzzleViewRoot->SetActive(false);
  view.dollarRoot->SetActive(false);
  view.Part3Lottery();
  // 120 steps of 0.1 s cap the wait at 12 s, so a spin that never finishes fails a check instead
  // of hanging the run.
  for (int tenths = 0; tenths < 120 && !view.PuzzleViewRoot->activeSelf() && !view.dollarRoot->activeSelf(); ++tenths)
    step(0.1);
  // The selector is moved by making it a child of the slot it stands on, so its parent tells the
  // stop. The answer is -1 when it is under none of them.
  for (size_t slot = 0; slot < view.lotteryArrayPart3.size(); ++slot)
    if (view.selectImageRoot->transform().parent() == view.lotteryArrayPart3[slot].get()) return static_cast<int>(slot);
  return -1;
}

TEST_F(LotteryViewTest, TheSelectorStopsOnTheSlotOfThePrizePaid) {
  // The default levels draw prizes without a wheel slot too, and often show a filler slot.
  for (int spin = 0; spin < 12; ++spin) {
    std::vector<int> counts;
    for (const auto& row : rows()) counts.push_back(row.Count());
    int stop = SpinToTheStop(*view, [this](double s) { StepSeconds(s); });
    int paid = -1;
    // Looks for a changed count, not a higher one, since completing the coin set lowers that row
    // from 9 to 0.
    for (size_t i = 0; i < rows().size(); ++i)
      if (rows()[i].Count() != counts[i]) paid = static_cast<int>(i);
    ASSERT_GE(paid, 0) << "spin " << spin << " paid nothing";
    EXPECT_GT(rows()[paid].isInCorona, 0) << "spin " << spin << " paid " << rows()[paid].name << ", which has no slot";
    EXPECT_EQ(stop, rows()[paid].coronaIndex) << "spin " << spin << " paid " << rows()[paid].name;
    EXPECT_TRUE(view->part3LotteryBtn->interactable);
  }
}

// The back key over a spin opens the exit offer, which hides the lottery; the close button closes
// it. Either way the piece the advert paid for is kept, and a spin hidden and shown again runs on
// to its stop.
TEST_F(LotteryViewTest, ASpinInterruptedByTheBackKeyOrTheCloseButtonKeepsItsPiece) {
  auto& views = QvGame::ContextManager::Instance();
  int pieces = Pieces();
  view->Part3Lottery();
  // Two seconds is well inside a spin: the delays for slot 0 alone add up to 5 s.
  StepSeconds(2.0);
  views.Push(std::make_shared<QvGame::ExitViewContext>("Leave?", [] {}));
  StepSeconds(1.0);
  EXPECT_EQ(Pieces(), pieces + 1);
  views.Pop();  // the player stays
  StepSeconds(10.0);
  // Either panel will do, because the drawn prize may be the piece that completes the coin set.
  EXPECT_TRUE(view->PuzzleViewRoot->activeSelf() || view->dollarRoot->activeSelf()) << "the spin ran to its stop";
  EXPECT_FALSE(view->selectImageRoot->activeSelf());
  EXPECT_TRUE(view->part3LotteryBtn->interactable);
  EXPECT_EQ(Pieces(), pieces + 1) << "one piece per spin";

  // Clears the first spin's result, so the second starts from the same state.
  view->PuzzleViewRoot->SetActive(false);
  view->dollarRoot->SetActive(false);
  view->Part3Lottery();
  StepSeconds(2.0);
  TapOn(view->closeBtn->transform());
  StepSeconds(1.0);
  // The lottery is closed by now, so from here on the checks read the context manager and the
  // prize table, not the view.
  EXPECT_TRUE(views.OpenViewNames().empty());
  EXPECT_EQ(Pieces(), pieces + 2);
}

}  // namespace

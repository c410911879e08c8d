/*
 * Opens the cash-out page and the views that hang off it by clicking their real buttons, then
 * compares what is on screen with the balances that were set. Most tests go through one helper,
 * which switches cash-out mode on and clicks the coin counter. The profile and the fruit rows are
 * shared state that a page reads when opened, so each case writes them first and closes its page
 * before the next one begins. Views opened from the page stack above it, and the time scale tells
 * whether the board stands still.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "core/ContextManager.h"
#include "core/contexts/CashGuideViewContext.h"
#include "data/GameData.h"
#include "platform/engine/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "views/CashGuideView.h"
#include "views/CollectionView.h"
#include "views/FruitCollectionItem.h"
#include "views/InstructionView.h"
#include "views/PaypalView.h"
#include "views/RecordView.h"
#include "ViewFixture.h"

namespace views_test {
namespace {

class CashOutViewsTest : public ViewFixture {
 protected:
  // The label is looked up as a child called "Text" beneath the fill image, so the bars must keep
  // that child name and its Text component.
  static std::string BarText(const platform::Ref<platform::Image>& bar) {
    return bar->transform().Find("Text")->gameObject().GetComponent<platform::Text>()->text;
  }
  // Cash-out mode has to be on before the click, because the coin counter opens nothing without
  // it. EXPECT is used since gtest's ASSERT macros cannot stand in a function that returns a
  // value. The reference is good only until the page is closed.
  PaypalView& OpenPaypal() {
    SetCashOut(true);
    Click(WindowButton("top/coin/btn"));
    Settle();
    PaypalView* view = Find<PaypalView>("PaypalView");
    EXPECT_NE(view, nullptr);
    return *view;
  }
};

TEST_F(CashOutViewsTest, EveryBalanceCounterOpensTheCashOutPageOnlyInCashOutMode) {
  // The gift-card counter appears with cash-out mode, at the window's next look.
  SetCashOut(true);
  StepSeconds(2.1);
  for (const char* counter : {"top/coin/btn", "top/dollar/btn", "top/card/btn"}) {
    SCOPED_TRACE(counter);
    // The same counter is clicked with the mode off and then on, so the empty list shows that the
    // mode decides and not a button that fails to react.
    SetCashOut(false);
    Click(WindowButton(counter));
    Settle();
    EXPECT_EQ(OpenViews(), nlohmann::json::array());
    SetCashOut(true);
    Click(WindowButton(counter));
    Settle();
    EXPECT_EQ(OpenViews(), nlohmann::json{"PaypalView"});
    EXPECT_EQ(platform::Time::timeScale, 0.0f);
    Click(Find<PaypalView>("PaypalView")->closeBtn.get());
    // Checked before any step: the board runs again within the click itself.
    EXPECT_EQ(platform::Time::timeScale, 1.0f);
    Step();
    EXPECT_EQ(Find<PaypalView>("PaypalView"), nullptr) << "the page goes at once, without a fade";
  }
}

// In cash-out mode the top bar holds three counters and the settings button: every counter's icon,
// which hangs over its own plate's left end, stays clear of the plate before it.
TEST_F(CashOutViewsTest, TheTopBarsIconsStayClearOfThePlatesBeforeThem) {
  SetCashOut(true);
  StepSeconds(2.1);  // the window's next look at the mode
  // Returns the left and right world x of an element, taken from two opposite corners.
  auto bounds = [](const char* path) {
    platform::Transform* found = window().transform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    glm::vec3 corners[4];
    found->gameObject().rectTransform()->GetWorldCorners(corners);
    return std::pair<float, float>{corners[0].x, corners[2].x};
  };
  // Each pair is a plate and whatever begins next to its right; the last pair takes the settings
  // button itself.
  const std::pair<const char*, const char*> neighbours[] = {
      {"top/coin", "top/dollar/icon"}, {"top/dollar", "top/card/icon"}, {"top/card", "top/settingBtn"}};
  for (auto [plate, next] : neighbours) {
    SCOPED_TRACE(next);
    // Strictly less, so edges that merely touch fail as well.
    EXPECT_LT(bounds(plate).second, bounds(next).first);
  }
  // The bar stays where it is, the first icon and the settings button on the screen.
  EXPECT_EQ(window().transform().Find("top")->gameObject().rectTransform()->anchoredPosition.x, 0.0f);
  for (const char* path : {"top/coin/icon", "top/settingBtn"}) {
    glm::vec3 corners[4];
    window().transform().Find(path)->gameObject().rectTransform()->GetWorldCorners(corners);
    // The world corners go through the main camera to become pixels, the unit of Screen::width.
    EXPECT_GE(platform::Camera::main()->WorldToScreenPoint(corners[0]).x, 0.0f) << path;
    EXPECT_LE(platform::Camera::main()->WorldToScreenPoint(corners[2]).x, platform::Screen::width) << path;
  }
}

TEST_F(CashOutViewsTest, BarsShowTheBalancesAgainstTheThresholds) {
  const GlobalConfigData& global = GameData::Instance().globalConfigDataList.at(0);
  auto& fruits = GameData::Instance().fruitDataList;
  struct Case {
    int coin;
    float dollar;
    int cards;
    int fruitsOwned;
    std::string coinText, dollarText, cardText, fruitText;
  };
  const std::string coinGoal = "/1M";  // 1000000 coins in the shipped tables
  // The literal "/1M" fits only this threshold, so a changed table stops the test here instead of
  // failing on every text.
  ASSERT_EQ(global.CashOutCoinCount(), 1000000);
  // Coins are shortened by cutting, not rounding: 123456 becomes "123K". Dollars keep their
  // decimals without padding, as in "12.35" and "250.5".
  const Case cases[] = {
      {0, 0.0f, 0, 0, "0" + coinGoal, "0/" + std::to_string(global.CashOutDollarCount()), "0/10", "0/26"},
      {123456, 12.35f, 3, 5, "123K" + coinGoal, "12.35/" + std::to_string(global.CashOutDollarCount()), "3/10", "5/26"},
      // More than the threshold: a full bar and a first number larger than the second.
      {0, 250.5f, 12, 26, "0" + coinGoal, "250.5/" + std::to_string(global.CashOutDollarCount()), "12/10", "26/26"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dollarText);
    profile().SetCoin(c.coin);
    profile().SetDollar(c.dollar);
    profile().SetAmazonCard(c.cards);
    // Owned fruits get a count of 2 to show that the bar counts kinds and not pieces: 5 kinds make
    // 10 pieces, yet the text is "5/26".
    for (size_t i = 0; i < fruits.size(); ++i) fruits[i].SetCount(static_cast<int>(i) < c.fruitsOwned ? 2 : 0);
    PaypalView& view = OpenPaypal();
    EXPECT_EQ(BarText(view.coinFill), c.coinText);
    EXPECT_EQ(BarText(view.dollarFill), c.dollarText);
    EXPECT_EQ(BarText(view.ymxCardFill), c.cardText);
    EXPECT_EQ(BarText(view.fruitFill), c.fruitText);
    EXPECT_FLOAT_EQ(view.fruitFill->fillAmount, c.fruitsOwned / 26.0f);
    // The expected fill is the plain ratio, not limited to 1: 12 cards against 10 give 1.2.
    EXPECT_FLOAT_EQ(view.dollarFill->fillAmount, c.dollar / global.CashOutDollarCount());
    EXPECT_FLOAT_EQ(view.ymxCardFill->fillAmount, c.cards / 10.0f);
    Click(view.closeBtn.get());
    Step();
  }
}

TEST_F(CashOutViewsTest, PagesOpenedFromTheCashOutPageHideItAndBringItBackWithTheBoardStillStopped) {
  // One page serves all three cases. It is only deactivated while covered, so this reference and
  // the button pointers below stay good throughout.
  PaypalView& paypal = OpenPaypal();
  const std::string coins = BarText(paypal.coinFill);
  struct Case {
    platform::Button* opener;
    const char* name;
  };
  const Case cases[] = {{paypal.recordBtn.get(), "RecordView"},
                        {paypal.tipBtn.get(), "InstructionView"},
                        {paypal.collectBtn.get(), "CollectionView"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Click(c.opener);
    Settle();
    // The page stays in the list, below the view it opened, although it is hidden.
    EXPECT_EQ(OpenViews(), (nlohmann::json{"PaypalView", c.name}));
    EXPECT_FALSE(paypal.gameObject().activeSelf());
    EXPECT_EQ(platform::Time::timeScale, 0.0f);
    // Popping the stack directly leaves the views' own close buttons out of this test; the next
    // two tests click those.
    QvGame::ContextManager::Instance().Pop();
    Settle();
    EXPECT_EQ(OpenViews(), nlohmann::json{"PaypalView"});
    EXPECT_TRUE(paypal.gameObject().activeSelf());
    EXPECT_EQ(BarText(paypal.coinFill), coins);
    // The collection and the instructions restart the board as they go; the page stops it again.
    EXPECT_EQ(platform::Time::timeScale, 0.0f);
  }
}

// Each view is closed by its own button and must be gone before the next is opened, so that in the
// end only the cash-out page is left.
TEST_F(CashOutViewsTest, InstructionsAndRecordsCloseThemselves) {
  PaypalView& paypal = OpenPaypal();
  Click(paypal.tipBtn.get());
  Settle();
  InstructionView* instructions = Find<InstructionView>("InstructionView");
  ASSERT_NE(instructions, nullptr);
  Click(instructions->closeBtn.get());
  Settle();
  EXPECT_EQ(Find<InstructionView>("InstructionView"), nullptr);
  Click(paypal.recordBtn.get());
  Settle();
  RecordView* records = Find<RecordView>("RecordView");
  ASSERT_NE(records, nullptr);
  Click(records->closeBtn.get());
  Settle();
  EXPECT_EQ(Find<RecordView>("RecordView"), nullptr);
  EXPECT_EQ(OpenViews(), nlohmann::json{"PaypalView"});
}

TEST_F(CashOutViewsTest, CollectionShowsOwnedFruitsTheirCountsAndTheShareOwned) {
  auto& fruits = GameData::Instance().fruitDataList;
  ASSERT_EQ(fruits.size(), 26u);
  struct Case {
    std::vector<int> counts;  // of the first rows; the others 0
    float slider;
  };
  // The slider shows the share of kinds owned: counts 3, 0 and 1 are two kinds, hence 2/26, about
  // 0.077. With nothing owned it is expected at 0.04, not 0.
  const Case cases[] = {{{}, 0.04f}, {{3, 0, 1}, 2 / 26.0f}, {std::vector<int>(26, 1), 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counts.size());
    // Every row is written, zeros included, because counts from the case before would otherwise
    // remain in the shared list.
    for (size_t i = 0; i < fruits.size(); ++i) fruits[i].SetCount(i < c.counts.size() ? c.counts[i] : 0);
    PaypalView& paypal = OpenPaypal();
    Click(paypal.collectBtn.get());
    Settle();
    CollectionView* collection = Find<CollectionView>("CollectionView");
    ASSERT_NE(collection, nullptr);
    // All 26 slots fit the list; each shows its own row.
    ASSERT_TRUE(collection->fruitList);
    std::vector<int> rows;
    // No order of the items is assumed. Their ids are collected, and each item is checked against
    // the row its id names.
    for (auto& item : collection->fruitList->itemList) {
      ASSERT_TRUE(item);
      rows.push_back(item->id);
      const auto& fruit = fruits.at(item->id);
      platform::GameObject& have = item->transform().Find(FruitCollectionItem::kHavePath)->gameObject();
      EXPECT_EQ(have.activeSelf(), fruit.Count() > 0) << "row " << item->id;
      // Count and icon are compared only for owned fruits; for the others it is enough that the
      // "have" part is hidden.
      if (fruit.Count() > 0) {
        EXPECT_EQ(item->transform().Find(FruitCollectionItem::kCountPath)->gameObject().GetComponent<platform::Text>()->text,
                  std::to_string(fruit.Count()));
        EXPECT_EQ(item->transform().Find(FruitCollectionItem::kIconPath)->gameObject().GetComponent<platform::Image>()->sprite,
                  platform::Sprite::Load("Sprites/Fruits/" + fruit.id));
      }
    }
    // Sorted, the ids must be exactly 0 to 25, which rules out both a missing row and one shown
    // twice.
    std::sort(rows.begin(), rows.end());
    std::vector<int> all(26);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(rows, all);
    EXPECT_FLOAT_EQ(collection->slider->value(), c.slider);
    // The collection lies on top and goes first. It gets time to settle, while the page beneath
    // needs a single step.
    Click(collection->closeBtn.get());
    Settle();
    Click(paypal.closeBtn.get());
    Step();
  }
}

TEST_F(CashOutViewsTest, TheCashOutHintIsConfirmedOnceAndItsCloseActionRunsFirst) {
  std::vector<std::string> order;
  // The action notes whether the hint still exists when it runs, which turns the order of the two
  // events into a text that can be compared.
  QvGame::ContextManager::Instance().Push(std::make_shared<QvGame::CashGuideViewContext>([&order] {
    order.push_back(std::string("close, hint ") + (Find<CashGuideView>("CashGuideView") ? "present" : "gone"));
  }));
  Settle();
  // Showing the hint must not store anything; only the confirmation does.
  EXPECT_FALSE(platform::Prefs::HasKey(GameSceneManager::kShowPaypalTipsKey));
  Click(Find<CashGuideView>("CashGuideView")->okBtn.get());
  // Compared right after the click, without a step. The single entry also proves that the action
  // ran once.
  EXPECT_EQ(order, std::vector<std::string>{"close, hint present"});
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(platform::Prefs::GetInt(GameSceneManager::kShowPaypalTipsKey, -1), 0);
  Settle();
  EXPECT_EQ(Find<CashGuideView>("CashGuideView"), nullptr);
  EXPECT_EQ(OpenViews(), nlohmann::json::array());
}

}  // namespace
}  // namespace views_test

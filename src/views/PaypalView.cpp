/*
 * Wires the page's buttons to other pages and fills four progress bars from the first player
 * record and the first configuration row. InitOnce does both, once; pausing only hides the page
 * and resuming shows it with the same figures. Leaving skips the fade, so OnExit releases the
 * board and destroys the page itself.
 */
#include "views/PaypalView.h"

#include <algorithm>
#include <string>

#include "board/DollarsDisPlay.h"
#include "core/ContextManager.h"
#include "core/contexts/CollectionViewContext.h"
#include "core/contexts/InstructionViewContext.h"
#include "core/contexts/RecordViewContext.h"
#include "data/GameData.h"
#include "data/Utility.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/ui/Text.h"

PEGDROP_REGISTER_COMPONENT(PaypalView);

namespace {

// The template argument alone decides which page opens. The click handler captures nothing, so it
// does not depend on this page's lifetime.
template <class Context>
void PushOnClick(platform::Button* button) {
  QvGame::Utility::CommonSetButtonClick(
      button, [] { QvGame::ContextManager::Instance().Push<Context>(); }, true);
}

// A bar and the "Text" child that spells it out. A threshold of 0 shows the bar full rather than
// dividing by it.
void SetBar(const platform::Ref<platform::Image>& bar, double have, double goal, const std::string& text) {
  if (!bar) return;
  // Dividing as doubles keeps the fraction: 13 fruits of 26 give 0.5, where integer division would
  // give 0. A negative goal also shows a full bar.
  bar->fillAmount = goal > 0 ? static_cast<float>(have / goal) : 1.0f;
  if (auto* label = QvGame::Utility::FindChild<platform::Text>(&bar->transform(), "Text")) label->text = text;
}

}  // namespace

void PaypalView::InitOnce(const std::shared_ptr<QvGame::BaseContext>&) {
  QvGame::Utility::CommonSetButtonClick(closeBtn.get(), [] { QvGame::ContextManager::Instance().Pop(); }, true);
  PushOnClick<QvGame::RecordViewContext>(recordBtn.get());
  PushOnClick<QvGame::InstructionViewContext>(tipBtn.get());
  PushOnClick<QvGame::CollectionViewContext>(collectBtn.get());
  // This replaces the anchored position instead of adding to it, so x becomes 0 whatever the
  // template had. A missing or differently typed "bg/top" is passed over.
  if (QvGame::Utility::IsBangScreen())
    if (auto* top = dynamic_cast<platform::RectTransform*>(transform().Find("bg/top"))) top->anchoredPosition = {0, kBangTopY};
  FillBars();
}

void PaypalView::FillBars() {
  GameData& data = GameData::Instance();
  // Both lists are read at index 0 below, so either one being empty has to end the method here.
  if (data.profileList.empty() || data.globalConfigDataList.empty()) {
    platform::Log::Error("PaypalView: no player record or configuration row; the bars stay empty");
    return;
  }
  const Profile& profile = data.profileList[0];
  const GlobalConfigData& global = data.globalConfigDataList[0];
  // Counts rows with at least one fruit, not the fruits themselves: five of one kind and one of
  // another give 2, shown as "2/26".
  const auto fruits = std::ranges::count_if(data.fruitDataList, [](const FruitData& f) { return f.Count() > 0; });
  SetBar(fruitFill, static_cast<double>(fruits), kFruitGoal, std::to_string(fruits) + "/" + std::to_string(kFruitGoal));
  const int64_t coinGoal = global.CashOutCoinCount();
  SetBar(coinFill, static_cast<double>(profile.Coin()), static_cast<double>(coinGoal),
         QvGame::Utility::FormatMoneyString(profile.Coin(), 5, false) + "/" +
             QvGame::Utility::FormatMoneyString(coinGoal, kCoinGoalDigits, true));
  const int dollarGoal = global.CashOutDollarCount();
  SetBar(dollarFill, profile.Dollar(), dollarGoal,
         DollarsDisPlay::FormatDollars(profile.Dollar()) + "/" + std::to_string(dollarGoal));
  const int cardGoal = global.CashOutAmazonCount();
  SetBar(ymxCardFill, profile.AmazonCard(), cardGoal,
         std::to_string(profile.AmazonCard()) + "/" + std::to_string(cardGoal));
}

// The board stays frozen while another page covers this one, since ReleaseBoard is called only in
// OnExit.
void PaypalView::OnPause(const std::shared_ptr<QvGame::BaseContext>&) { gameObject().SetActive(false); }

void PaypalView::OnResume(const std::shared_ptr<QvGame::BaseContext>&) { gameObject().SetActive(true); }

// No fade-out: the page goes at once.
void PaypalView::OnExit(const std::shared_ptr<QvGame::BaseContext>& context) {
  // Naming BaseView here bypasses the exit code of the classes in between, so the two calls below
  // must be made by hand. Without ReleaseBoard the page would go without giving the board back.
  BaseView::OnExit(context);
  ReleaseBoard();
  DestroySelf();
}

void PaypalView::Fields(platform::FieldVisitor& v) {
  AlphaChangeView::Fields(v);
  v.Field("closeBtn", closeBtn);
  v.Field("recordBtn", recordBtn);
  v.Field("tipBtn", tipBtn);
  v.Field("collectBtn", collectBtn);
  v.Field("fruitFill", fruitFill);
  v.Field("coinFill", coinFill);
  v.Field("dollarFill", dollarFill);
  v.Field("ymxCardFill", ymxCardFill);
}

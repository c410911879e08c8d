/*
 * Draws a random row of the fruit table, adds one to its count and shows the result. The grant
 * happens in InitOnce, before any button is pressed, and the buttons only close the view.
 */
#include "views/GetFruitView.h"

#include <algorithm>
#include <string>

#include "data/GameData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "services/KochavaAttributeHandler.h"

PEGDROP_REGISTER_COMPONENT(GetFruitView);

void GetFruitView::InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) {
  RewardView::InitOnce(context);
  CloseOnClick(claim.get());
  CloseOnClick(closeBtn.get());
  if (textByKocha) textByKocha->gameObject().SetActive(KochavaAttributeHandler::HaveCashOut());
  auto& rows = GameData::Instance().fruitDataList;
  if (rows.empty()) {
    platform::Log::Error("GetFruitView: the fruit table has no row; no fruit granted");
    return;
  }
  // A draw of 16 grants row 2 instead, so row 2 comes up twice as often as any other row once the
  // table has more than 16 rows.
  const int row = GrantedRow(platform::Random::Range(0, static_cast<int>(rows.size())));
  rows[row].SetCount(rows[row].Count() + 1);
  // Counted after the grant, so a first copy raises the number and a duplicate does not: with 3
  // different fruits owned the text is "3/26".
  const auto owned = std::ranges::count_if(rows, [](const FruitData& f) { return f.Count() > 0; });
  if (fruitIcon) {
    // The sprite list is separate from the table and may be shorter; the fruit is granted all the
    // same and only the icon stays as it was.
    if (row < static_cast<int>(fruits.size()))
      fruitIcon->sprite = fruits[row];
    else
      platform::Log::Error("GetFruitView: no sprite for fruit row {} ({} sprites in the template)", row, fruits.size());
  }
  if (fruitFill) fruitFill->fillAmount = static_cast<float>(owned) / kFruitGoal;
  if (fruitFillText) fruitFillText->text = std::to_string(owned) + "/" + std::to_string(kFruitGoal);
}

void GetFruitView::Fields(platform::FieldVisitor& v) {
  AlphaChangeView::Fields(v);
  v.Field("closeBtn", closeBtn);
  v.Field("claim", claim);
  v.Field("fruitFill", fruitFill);
  v.Field("fruitFillText", fruitFillText);
  v.Field("fruitIcon", fruitIcon);
  v.Field("yellowLight", yellowLight);
  v.Field("fruits", fruits);
  v.Field("textByKocha", textByKocha);
}

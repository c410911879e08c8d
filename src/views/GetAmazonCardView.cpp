/*
 * Adds one gift card to the first player record as the view opens, then shows the new total. The
 * buttons only close the view, so the grant does not depend on which one is pressed.
 */
#include "views/GetAmazonCardView.h"

#include <string>

#include "data/GameData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"

PEGDROP_REGISTER_COMPONENT(GetAmazonCardView);

void GetAmazonCardView::InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) {
  RewardView::InitOnce(context);
  // Wired before the record check, so the view can be closed even when nothing is granted.
  CloseOnClick(claimBtn.get());
  CloseOnClick(closeBtn.get());
  auto& profiles = GameData::Instance().profileList;
  if (profiles.empty()) {
    platform::Log::Error("GetAmazonCardView: no player record; no gift card granted");
    return;
  }
  Profile& profile = profiles[0];
  profile.SetAmazonCard(profile.AmazonCard() + 1);
  // Read after the increase, so the new card is included: 41 cards before give a fill of 0.42 and
  // the text "42/100".
  if (cardFill) cardFill->fillAmount = static_cast<float>(profile.AmazonCard()) / kCardGoal;
  if (cardText) cardText->text = std::to_string(profile.AmazonCard()) + "/" + std::to_string(kCardGoal);
}

void GetAmazonCardView::Fields(platform::FieldVisitor& v) {
  AlphaChangeView::Fields(v);
  v.Field("closeBtn", closeBtn);
  v.Field("claimBtn", claimBtn);
  v.Field("cardFill", cardFill);
  v.Field("cardText", cardText);
  v.Field("yellowLight", yellowLight);
}

#pragma once
// A gift card won on the board: granted as the view opens, shown against the goal of 100 cards.
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "views/RewardView.h"

class GetAmazonCardView final : public RewardView {
 public:
  // The goal shown here; the cash-out page uses the configured threshold instead.
  static constexpr int kCardGoal = 100;

  platform::Ref<platform::Button> closeBtn;
  platform::Ref<platform::Button> claimBtn;
  platform::Ref<platform::Image> cardFill;
  platform::Ref<platform::Text> cardText;

  void InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void Fields(platform::FieldVisitor& v) override;
};

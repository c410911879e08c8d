#pragma once
// A fruit won on the board: a random fruit is added to the collection as the view opens, and the
// view shows it with the number of different fruits owned.
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "views/RewardView.h"

class GetFruitView final : public RewardView {
 public:
  // The fruit goal is fixed at 26, whatever the fruit table holds.
  static constexpr int kFruitGoal = 26;
  // This row is never granted here; its draws go to kStandInRow.
  static constexpr int kNeverGrantedRow = 16;
  static constexpr int kStandInRow = 2;

  platform::Ref<platform::Button> closeBtn;
  platform::Ref<platform::Button> claim;
  platform::Ref<platform::Image> fruitFill;
  platform::Ref<platform::Text> fruitFillText;
  platform::Ref<platform::Image> fruitIcon;
  // One per fruit table row, in table order.
  std::vector<platform::SpritePtr> fruits;
  // Shown only in cash-out mode.
  platform::Ref<platform::Transform> textByKocha;

  void InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void Fields(platform::FieldVisitor& v) override;

  // The row a draw from [0, rows) grants.
  static int GrantedRow(int draw) { return draw == kNeverGrantedRow ? kStandInRow : draw; }
};

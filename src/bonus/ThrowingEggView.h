#pragma once
// The egg game: six greyed prizes and six eggs. The first smash is free, the next two each cost
// a rewarded advert; the k-th smash lights and pays the k-th drawn value wherever it stands. The
// board stays frozen while the game is open.
#include <array>
#include <vector>

#include "bonus/Brand.h"
#include "bonus/BrandData.h"
#include "bonus/Egg.h"
#include "core/BaseView.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/engine/TimeScaleHold.h"

class GlobalConfigData;
class Profile;

class ThrowingEggView final : public QvGame::BaseView {
 public:
  static constexpr int kSmashes = 3;
  // The line that says the first pick is free; hidden once it is taken.
  static constexpr const char* kFreeHint = "bg/hint";
  // The top bar clears the notch of a tall screen by this much.
  static constexpr glm::vec2 kBangTopPosition{0.0f, -50.0f};

  platform::Ref<platform::GameObject> mask1;
  std::vector<platform::Ref<Brand>> brandslist;
  std::vector<platform::Ref<Egg>> egglist;
  platform::Ref<platform::Button> closeBtn;
  std::vector<platform::SpritePtr> icons;  // coin, dollar, dice
  int onclickTime = 0;
  std::vector<BrandData> brandDataList;
  std::array<float, 4> dollarRandomArray1 = BonusPrize::kDollarRandomArray1;
  std::array<float, 10> dollarRandomArray2 = BonusPrize::kDollarRandomArray2;
  Profile* profile = nullptr;
  GlobalConfigData* globalData = nullptr;

  void InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void Init();
  platform::Coroutine EggAniStart();
  void OnExit(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void Fields(platform::FieldVisitor& v) override;

 private:
  platform::TimeScaleHold boardStop_;  // the board stands still while the view is open
  BrandData BrandOf(const BonusPrize& prize) const;
  void OnEggSmashed(int eggId);
  void Credit();

  std::shared_ptr<QvGame::BaseContext> context_;
};

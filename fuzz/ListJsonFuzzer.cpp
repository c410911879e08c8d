// List JSON (remote table overrides): applied to every table; what a table then serializes must
// apply again without change.
#include "FuzzSupport.h"
#include "data/DataManagers.h"

namespace {

// The first row's list JSON, written after the input was applied, must apply to it unchanged.
template <class Manager, class R>
void Apply(const std::string& text, std::vector<R>& rows) {
  Manager::DeserializeObject(text);
  if (rows.empty()) return;
  std::string after = rows[0].ToListJson().dump();
  Manager::DeserializeObject("[" + after + "]");
  if (rows[0].ToListJson().dump() != after) fuzz_support::Broken("list JSON does not apply to itself: " + after);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GameData& g = fuzz_support::Tables();
  if (size == 0) return 0;
  // The first byte picks the table.
  std::string text = fuzz_support::Text(data + 1, size - 1);
  switch (data[0] % 11) {
    case 0: Apply<ClaimTimerDataManager>(text, g.claimTimerDataList); break;
    case 1: Apply<FruitDataManager>(text, g.fruitDataList); break;
    case 2: Apply<GiftOnShopDataManager>(text, g.giftOnShopDataList); break;
    case 3: Apply<GlobalConfigDataManager>(text, g.globalConfigDataList); break;
    case 4: Apply<LotteryDataManager>(text, g.lotteryDataList); break;
    case 5: Apply<NotificationDataManager>(text, g.notificationDataList); break;
    case 6: Apply<PersonalInformationDataManager>(text, g.personalInformationDataList); break;
    case 7: Apply<ProfileManager>(text, g.profileList); break;
    case 8: Apply<ReleaseDataManager>(text, g.releaseDataList); break;
    case 9: Apply<SlotDataManager>(text, g.slotDataList); break;
    default: Apply<WheelDataManager>(text, g.wheelDataList); break;
  }
  return 0;
}

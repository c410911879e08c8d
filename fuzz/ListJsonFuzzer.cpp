// List JSON (remote table overrides): applied to every table; what a table then serializes must
// apply again without change.
#include "FuzzSupport.h"
#include "data/DataManagers.h"

namespace {

template <class Manager>
void Apply(const std::string& text) {
  Manager::DeserializeObject(text);
  std::string after = Manager::SerializeObject();
  Manager::DeserializeObject(after);
  if (Manager::SerializeObject() != after) fuzz_support::Broken("list JSON does not apply to itself: " + after);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_support::Tables();
  std::string text = fuzz_support::Text(data, size);
  Apply<ClaimTimerDataManager>(text);
  Apply<FruitDataManager>(text);
  Apply<GiftOnShopDataManager>(text);
  Apply<GlobalConfigDataManager>(text);
  Apply<LotteryDataManager>(text);
  Apply<NotificationDataManager>(text);
  Apply<PersonalInformationDataManager>(text);
  Apply<ProfileManager>(text);
  Apply<ReleaseDataManager>(text);
  Apply<SlotDataManager>(text);
  Apply<WheelDataManager>(text);
  return 0;
}

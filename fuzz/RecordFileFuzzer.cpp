// Record files: every record class read from the text, and what it then writes must read back.
#include "FuzzSupport.h"
#include "data/GameData.h"
#include "data/JsonUtil.h"

namespace {

// Parses the text as an R; if that succeeds, the record is written as JSON and parsed again, and a
// failure of this second parse goes to Broken with the class name and the written text.
template <class R>
void ReadRecord(const std::string& text) {
  R record;
  try {
    record = JsonUtil::FromJson<R>(text);
  } catch (const std::exception&) {
    // Text that is no valid R is an ordinary outcome: there is no record to write back.
    return;
  }
  // Outside both try blocks, so an exception from ToJson is not swallowed.
  std::string written = JsonUtil::ToJson(record);
  try {
    JsonUtil::FromJson<R>(written);
  } catch (const std::exception& e) {
    fuzz_support::Broken(std::string(R::kClassName) + " wrote " + written + ", which does not read back: " + e.what());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text = fuzz_support::Text(data, size);
  ReadRecord<ClaimTimerData>(text);
  ReadRecord<FruitData>(text);
  ReadRecord<GiftOnShopData>(text);
  ReadRecord<GlobalConfigData>(text);
  ReadRecord<LotteryData>(text);
  ReadRecord<NotificationData>(text);
  ReadRecord<PersonalInformationData>(text);
  ReadRecord<Profile>(text);
  ReadRecord<ReleaseData>(text);
  ReadRecord<SlotData>(text);
  ReadRecord<WheelData>(text);
  return 0;
}

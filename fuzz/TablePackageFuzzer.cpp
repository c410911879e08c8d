// The table package: Base64 and AES decoding, the section split, and every table's rows and cells.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "data/DataManagers.h"
#include "data/TablePackage.h"
#include "data/Utility.h"

namespace {

template <class... R>
void ParseTables(const std::vector<std::string>& sections) {
  size_t i = TablePackage::kFirstTableSection;
  auto one = [&](auto* type) {
    using Row = std::remove_pointer_t<decltype(type)>;
    std::vector<CellProblem> problems;
    if (i < sections.size()) TableReader<Row>::Parse(sections[i], problems);
    for (const CellProblem& p : problems) p.Describe();
    ++i;
  };
  (one(static_cast<R*>(nullptr)), ...);
}

void Read(const std::string& plain) {
  ParseTables<ClaimTimerData, FruitData, GiftOnShopData, GlobalConfigData, IapProduct, LotteryData, NotificationData,
              PersonalInformationData, Profile, ReleaseData, SlotData, WheelData>(TablePackage::Split(plain));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_support::Boot();
  std::string text = fuzz_support::Text(data, size);
  try {
    Read(QvGame::Utility::RijndaelDecrypt(text, QvGame::Utility::DataKey()));
  } catch (const std::exception&) {
  }
  // Most inputs do not decrypt: read the text as a plain package as well.
  Read(text);
  return 0;
}

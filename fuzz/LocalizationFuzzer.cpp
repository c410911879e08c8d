// Language tables.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/KwLocalizationData.h"
#include "platform/engine/JsonText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto json = platform::JsonText::Parse(fuzz_support::Text(data, size), error);
  // Valid JSON that is not an object, such as [1], stops here too. Problems found in a table are
  // collected but not checked.
  if (!json || !json->is_object()) return 0;
  QvGame::KwLocalizationData table;
  std::vector<std::string> problems;
  table.FromJsonData(*json, problems);
  return 0;
}

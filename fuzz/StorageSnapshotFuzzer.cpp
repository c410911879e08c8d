// The storage snapshot: applied to the registry; the snapshot read afterwards must apply again.
#include <stdexcept>

#include "FuzzSupport.h"
#include "data/GameData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GameData& tables = fuzz_support::Tables();
  try {
    tables.WriteStorageJson(fuzz_support::Text(data, size));
  } catch (const std::invalid_argument&) {
  }
  std::string snapshot = tables.ReadStorageJson();
  try {
    tables.WriteStorageJson(snapshot);
  } catch (const std::exception& e) {
    fuzz_support::Broken("the registry's own snapshot is refused: " + std::string(e.what()));
  }
  return 0;
}

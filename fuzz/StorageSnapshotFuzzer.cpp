// The storage snapshot: applied to the registry; the snapshot read afterwards must apply again.
#include <stdexcept>

#include "FuzzSupport.h"
#include "data/GameData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GameData& tables = fuzz_support::Tables();
  try {
    tables.WriteStorageJson(fuzz_support::Text(data, size));
  } catch (const std::invalid_argument&) {
    // Refused before anything was applied: the registry is as the last round trip left it, so
    // the costly round trip of the whole registry would only repeat that check.
    return 0;
  }
  std::string snapshot = tables.ReadStorageJson();
  try {
    tables.WriteStorageJson(snapshot);
  } catch (const std::exception& e) {
    fuzz_support::Broken("the registry's own snapshot is refused: " + std::string(e.what()));
  }
  return 0;
}

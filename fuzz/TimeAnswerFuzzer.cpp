// The time server's answer.
#include "FuzzSupport.h"
#include "data/TimeManager.h"

// Runs ParseSeconds on each input and ignores what it returns.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QvGame::TimeManager::ParseSeconds(fuzz_support::Text(data, size));
  return 0;
}

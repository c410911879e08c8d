// Settings files: applied on top of the shipped settings, then read the way the game reads them.
#include "FuzzSupport.h"
#include "platform/engine/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_support::Boot();
  platform::Settings settings = platform::Settings::Instance();
  if (!settings.ApplyText(fuzz_support::Text(data, size), "fuzz")) return 0;
  for (auto& [key, value] : settings.Values().items()) {
    settings.GetString(key);
    settings.GetInt(key);
    settings.GetTimeoutSeconds(key, 1000);
    settings.IsAddress(key);
  }
  return 0;
}

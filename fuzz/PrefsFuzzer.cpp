// The preferences file: opened, read, saved and opened again with the same values.
#include <filesystem>
#include <fstream>

#include "FuzzSupport.h"
#include "platform/engine/Application.h"
#include "platform/engine/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_support::Boot();
  const auto file = platform::Application::persistentDataPath / "fuzz-prefs.json";
  // A damaged copy left by an earlier input would trip the check after the second open.
  std::filesystem::remove(file.string() + ".damaged");
  // The temporary stream closes at the end of this statement, so the whole input is on disk before
  // Open reads it.
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
  platform::Prefs::Open(file);
  if (!std::filesystem::exists(file)) return 0;  // damaged: set aside
  platform::Prefs::SetInt("boot_up_times", platform::Prefs::GetInt("boot_up_times") + 1);
  // Both values are taken before the save, so the comparison below covers the full trip through
  // the file.
  float volume = platform::Prefs::GetFloat("volume");
  std::string name = platform::Prefs::GetString("name");
  platform::Prefs::Save();
  platform::Prefs::Open(file);
  if (std::filesystem::exists(file.string() + ".damaged")) fuzz_support::Broken("saved preferences do not read back");
  if (platform::Prefs::GetFloat("volume") != volume || platform::Prefs::GetString("name") != name)
    fuzz_support::Broken("saved preferences changed their values");
  return 0;
}

// Scripts of timed input events.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/input/ScriptedInput.h"

// Parses each input as a script and drops the collected errors: malformed text is an expected
// outcome.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> errors;
  platform::ScriptedInput::Parse(fuzz_support::Text(data, size), "fuzz.script", errors);
  return 0;
}

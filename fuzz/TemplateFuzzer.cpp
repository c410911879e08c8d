// Templates and scenes (both are object trees): built into a scratch scene and torn down again.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Scene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_support::Boot();
  std::string error;
  auto node = platform::JsonText::Parse(fuzz_support::Text(data, size), error);
  if (!node) return 0;
  platform::Scene scratch("fuzz");
  platform::Prefab::Options options;
  options.scene = &scratch;
  options.awaken = false;
  std::vector<std::string> errors;
  platform::Prefab::Build(*node, "Prefab/Fuzz", options, errors);
  platform::GameObject::FlushDestroyed();
  return 0;
}

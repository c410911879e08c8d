#pragma once
// Layer masks for physics queries: bit n stands for layer n of the project settings.
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

struct LayerMask {
  static constexpr int Everything = -1;
  static constexpr int Nothing = 0;

  // The mask of the named layers; an unknown name is logged and adds nothing.
  static int GetMask(std::initializer_list<std::string_view> layerNames);
  static int NameToLayer(std::string_view layerName);
  static std::string LayerToName(int layer);
  static bool Contains(int mask, int layer) { return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u); }
};

}  // namespace platform

/*
 * Tests whether a name can stand as one path component. The checks run in order and the first that
 * fails supplies the reason, so an empty result means the name passed.
 */
#include "platform/engine/FileNames.h"

#include <algorithm>

namespace platform::FileNames {

std::string Problem(std::string_view name) {
  if (name.empty()) return "it is empty";
  if (name.size() > kMaxLength) return "it is longer than " + std::to_string(kMaxLength) + " bytes";
  if (name.find_first_of("/\\") != std::string_view::npos) return "it holds a path separator";
  if (name.find("..") != std::string_view::npos || name == ".") return "it holds \"..\" or is \".\"";
  // Taking each char as unsigned keeps bytes from 0x80 up, as in UTF-8 text, from comparing as
  // negative and being refused.
  if (std::any_of(name.begin(), name.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
    return "it holds a control character";
  return {};
}

}  // namespace platform::FileNames

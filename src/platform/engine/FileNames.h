#pragma once
// Names that come from data (table row ids, the product name) and become one part of a path in
// the data folder: they must stay that one part.
#include <string>
#include <string_view>

namespace platform::FileNames {

inline constexpr size_t kMaxLength = 100;

// Why name cannot be one part of a path (empty, too long, a separator, "..", a NUL or another
// control character), or empty when it can.
std::string Problem(std::string_view name);

}  // namespace platform::FileNames

#pragma once
// Parsing JSON that comes from outside (files, downloads, settings) without exceptions escaping:
// syntax errors, numbers beyond a double and nesting deeper than a limit all become one message.
// The depth limit keeps every later walk over the value (building templates, writing messages)
// far from the end of the stack.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform::JsonText {

inline constexpr int kMaxDepth = 128;

// The parsed value, or nothing with why in error ("syntax error at byte 12 ...").
std::optional<nlohmann::json> Parse(std::string_view text, std::string& error, int maxDepth = kMaxDepth);
// Whether the arrays and objects of text nest no deeper than maxDepth (strings are skipped).
bool DepthWithin(std::string_view text, int maxDepth);

}  // namespace platform::JsonText

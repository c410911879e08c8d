#pragma once
// The one reader of JSON that comes from outside (downloads, files, settings): syntax errors,
// numbers beyond a double, texts longer than a limit and nesting deeper than a limit all become
// one message, and no exception escapes. The limits are checked on the text before it is parsed,
// so an oversized or deeply nested answer costs a scan, never a tree; the depth limit keeps every
// later walk over the value (dumping it, building templates, writing messages) far from the end of
// the stack.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform::JsonText {

inline constexpr int kMaxDepth = 128;
// For the game's own files; a download passes the cap that fits its purpose.
inline constexpr size_t kMaxBytes = size_t{64} << 20;

struct Limits {
  size_t maxBytes = kMaxBytes;
  int maxDepth = kMaxDepth;
};

// The parsed value, or nothing with why in error ("syntax error at byte 12 ...").
std::optional<nlohmann::json> Parse(std::string_view text, std::string& error, Limits limits = {});
// A JSON object, or nothing with why in problem: "not JSON (...): \"<the text's start>\"" or "a JSON
// array, not an object", to follow "the answer is" in a log line.
std::optional<nlohmann::json> ParseObject(std::string_view text, std::string& problem, Limits limits = {});
// Whether the arrays and objects of text nest no deeper than maxDepth (strings are skipped).
bool DepthWithin(std::string_view text, int maxDepth);
// A value for a log line: short ones as JSON, long texts, arrays and objects by their size, so
// that a hostile answer never lands in the log whole ("a text of 52428800 characters").
std::string Describe(const nlohmann::json& value);

}  // namespace platform::JsonText

/*
 * Turns untrusted text into a JSON value or a short reason for refusing it, and words values for
 * messages. ParseObject goes through Parse, which checks size, then nesting, and only then builds
 * the tree. Describe works on values already parsed. No state is kept between calls.
 */
#include "platform/engine/JsonText.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace platform::JsonText {

// Counts open brackets outside strings and stops at the first one too deep: "[[1]]" peaks at 2, so
// it passes a limit of 2 and fails 1. Mismatched brackets are left for the parser to refuse.
bool DepthWithin(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      // Steps over the escaped character, so that \" does not end the string and expose brackets
      // inside it.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

std::optional<nlohmann::json> Parse(std::string_view text, std::string& error, Limits limits) {
  if (text.size() > limits.maxBytes) {
    error = std::to_string(text.size()) + " bytes, more than the " + std::to_string(limits.maxBytes) + " allowed";
    return std::nullopt;
  }
  if (!DepthWithin(text, limits.maxDepth)) {
    error = "nested deeper than " + std::to_string(limits.maxDepth) + " levels";
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    // The parser quotes the token it stopped at, which may be most of the text.
    constexpr size_t kMaxError = 240;
    error = e.what();
    if (error.size() > kMaxError) error = error.substr(0, kMaxError) + "...";
    return std::nullopt;
  }
}

std::optional<nlohmann::json> ParseObject(std::string_view text, std::string& problem, Limits limits) {
  std::string error;
  auto parsed = Parse(text, error, limits);
  if (!parsed) {
    problem = "not JSON (" + error + "): \"" + Log::Excerpt(text) + "\"";
    return std::nullopt;
  }
  if (!parsed->is_object()) {
    problem = std::string("a JSON ") + parsed->type_name() + ", not an object";
    return std::nullopt;
  }
  return parsed;
}

namespace {
constexpr size_t kShortText = 64;
constexpr size_t kShortList = 8;

bool Short(const nlohmann::json& value) {
  if (value.is_string()) return value.get_ref<const std::string&>().size() <= kShortText;
  return value.is_primitive();
}
}  // namespace

std::string Describe(const nlohmann::json& value) {
  // With the replace handler, invalid UTF-8 is substituted; the default handler would throw from
  // dump.
  if (Short(value)) return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (value.is_string())
    return "a text of " + std::to_string(value.get_ref<const std::string&>().size()) + " characters";
  // Small lists and objects of short values are shown as they are.
  if (value.size() <= kShortList && std::all_of(value.begin(), value.end(), Short))
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // Only arrays and objects get this far: nine numbers give "an array of 9 elements", and so does
  // any list holding a nested list, however small.
  return std::string(value.is_array() ? "an array of " : "an object of ") + std::to_string(value.size()) +
         (value.is_array() ? " elements" : " members");
}

}  // namespace platform::JsonText

/*
 * Scans the text for nesting depth before parsing it, so that too deep a text is refused before
 * any value is built.
 */
#include "platform/engine/JsonText.h"

namespace platform::JsonText {

bool DepthWithin(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      // Steps over the escaped character, so that \" does not end the string and expose its
      // brackets to the count.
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
  // Unbalanced text passes as well; Parse leaves it to the parser to refuse.
  return true;
}

std::optional<nlohmann::json> Parse(std::string_view text, std::string& error, int maxDepth) {
  if (!DepthWithin(text, maxDepth)) {
    error = "nested deeper than " + std::to_string(maxDepth) + " levels";
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

}  // namespace platform::JsonText

/*
 * Packs texts into one string and takes them apart again. Join writes single quotes only, while
 * Parts accepts either kind. Parts walks the string with one index, which the helpers move past
 * what they consume, so each check starts at the first unread character. A syntax error ends in
 * Fail, which throws with a character position.
 */
#include "data/StorageSnapshot.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace StorageSnapshot {
namespace {

void SkipSpace(const std::string& text, size_t& at) {
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
}

[[noreturn]] void Fail(size_t at, const std::string& what) {
  throw std::invalid_argument("storage snapshot, character " + std::to_string(at) + ": " + what);
}

// Starts with at on the opening quote and leaves it just past the closing one. A backslash yields
// the next character as it stands, so \n gives the letter n, not a line break.
std::string ReadSingleQuoted(const std::string& text, size_t& at) {
  std::string out;
  for (++at; at < text.size(); ++at) {
    char c = text[at];
    if (c == '\'') {
      ++at;
      return out;
    }
    if (c == '\\') {
      if (++at >= text.size()) break;
      out += text[at];
    } else {
      out += c;
    }
  }
  Fail(at, "unterminated text");
}

std::string ReadDoubleQuoted(const std::string& text, size_t& at) {
  size_t start = at;
  for (++at; at < text.size(); ++at) {
    if (text[at] == '\\') {
      // Steps over the escaped character, so an escaped quote does not end the text.
      ++at;
    } else if (text[at] == '"') {
      ++at;
      // The slice keeps both quotes and so is a whole JSON string, whose escapes the parser
      // decodes; with exceptions off, malformed input comes back as discarded.
      auto parsed = nlohmann::json::parse(text.substr(start, at - start), nullptr, false);
      if (parsed.is_discarded()) Fail(start, "malformed text");
      return parsed.get<std::string>();
    }
  }
  Fail(at, "unterminated text");
}

}  // namespace

std::string Join(const std::vector<std::string>& parts) {
  std::string out = "[";
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += ",";
    out += "'";
    for (char c : parts[i]) {
      if (c == '\\' || c == '\'') out += '\\';
      out += c;
    }
    out += "'";
  }
  return out + "]";
}

std::vector<std::string> Parts(const std::string& text, size_t minimumParts) {
  std::vector<std::string> parts;
  size_t at = 0;
  SkipSpace(text, at);
  if (at >= text.size() || text[at] != '[') Fail(at, "expected [");
  ++at;
  SkipSpace(text, at);
  // An array can close without a text only here: after a comma the loop demands another one, so
  // ['a',] fails.
  if (at < text.size() && text[at] == ']') {
    ++at;
  } else {
    while (true) {
      SkipSpace(text, at);
      if (at >= text.size()) Fail(at, "unexpected end");
      if (text[at] == '\'')
        parts.push_back(ReadSingleQuoted(text, at));
      else if (text[at] == '"')
        parts.push_back(ReadDoubleQuoted(text, at));
      else
        Fail(at, "expected a text");
      SkipSpace(text, at);
      if (at < text.size() && text[at] == ',') {
        ++at;
        continue;
      }
      if (at < text.size() && text[at] == ']') {
        ++at;
        break;
      }
      Fail(at, "expected , or ]");
    }
  }
  SkipSpace(text, at);
  if (at != text.size()) Fail(at, "text after the array");
  // Checked last, so [] is well formed yet refused unless minimumParts is 0.
  if (parts.size() < minimumParts)
    throw std::invalid_argument("storage snapshot has " + std::to_string(parts.size()) + " texts, not " +
                                std::to_string(minimumParts));
  return parts;
}

}  // namespace StorageSnapshot

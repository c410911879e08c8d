/*
 * Turns the text of the sprite list into checked entries. Load reads the whole file and passes it
 * to Parse, which splits each line into tokens, checks the fields and adds one entry for each line
 * that has tokens. The first bad field ends the parse with a CatalogueError giving source, line
 * and column, so a caller gets a complete catalogue or none.
 */
#include "Catalogue.h"

#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

namespace {

// column counts bytes from 1, so a tab moves it by one.
struct Token {
  std::string text;
  int column;
};

std::vector<Token> Split(const std::string& line) {
  std::vector<Token> tokens;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    // A # starts a comment only where a token would begin: "a #b" gives one token, "a#b" stays
    // whole.
    if (i >= line.size() || line[i] == '#') break;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    tokens.push_back({line.substr(start, i - start), static_cast<int>(start) + 1});
  }
  return tokens;
}

[[noreturn]] void Fail(const std::string& source, int line, int column, const std::string& what) {
  throw CatalogueError(source + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + what);
}

// Numbers separated by sep, exactly count of them.
template <typename T>
std::vector<T> Numbers(const Token& token, char sep, size_t count, const std::string& source, int line,
                       const char* what) {
  std::vector<T> values;
  const std::string& s = token.text;
  size_t pos = 0;
  // The <= gives an empty last number its turn: for "12x" the second round starts at position 3,
  // parses nothing and fails.
  while (pos <= s.size()) {
    const size_t end = std::min(s.find(sep, pos), s.size());
    T value{};
    const auto [ptr, ec] = std::from_chars(s.data() + pos, s.data() + end, value);
    // The whole piece must be used up, so 1.5 is refused as an int because parsing stops at the
    // dot.
    if (ec != std::errc() || ptr != s.data() + end) {
      Fail(source, line, token.column + static_cast<int>(pos), std::string("bad ") + what + " '" + s + "'");
    }
    values.push_back(value);
    pos = end + 1;
  }
  if (values.size() != count) {
    Fail(source, line, token.column,
         std::string(what) + " needs " + std::to_string(count) + " numbers, got '" + s + "'");
  }
  return values;
}

// ArtWriter builds file paths from these names, so slashes and dots are refused.
bool ValidName(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

Catalogue Catalogue::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw CatalogueError(path + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

Catalogue Catalogue::Parse(const std::string& text, const std::string& source) {
  Catalogue catalogue;
  catalogue.sourceName_ = source;
  std::set<std::string> seen;
  std::istringstream lines(text);
  std::string line;
  int lineNumber = 0;
  while (std::getline(lines, line)) {
    ++lineNumber;
    // The file is opened in binary mode, so lines ending in CR LF still carry the CR here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<Token> tokens = Split(line);
    if (tokens.empty()) continue;
    // A sprite without a border still needs the "-", which keeps the drawer in the sixth place.
    if (tokens.size() < 6) {
      Fail(source, lineNumber, tokens.back().column,
           "expected: group name WIDTHxHEIGHT PIVOTX,PIVOTY BORDER|- drawer [args...]");
    }
    SpriteEntry entry;
    entry.line = lineNumber;
    entry.group = tokens[0].text;
    entry.name = tokens[1].text;
    if (!ValidName(entry.group)) Fail(source, lineNumber, tokens[0].column, "bad group name '" + entry.group + "'");
    if (!ValidName(entry.name)) Fail(source, lineNumber, tokens[1].column, "bad sprite name '" + entry.name + "'");
    const auto size = Numbers<int>(tokens[2], 'x', 2, source, lineNumber, "size");
    entry.width = size[0];
    entry.height = size[1];
    if (entry.width <= 0 || entry.height <= 0 || entry.width > 4096 || entry.height > 4096) {
      Fail(source, lineNumber, tokens[2].column, "size must be 1..4096 pixels each way");
    }
    const auto pivot = Numbers<double>(tokens[3], ',', 2, source, lineNumber, "pivot");
    entry.pivotX = pivot[0];
    entry.pivotY = pivot[1];
    if (entry.pivotX < 0 || entry.pivotX > 1 || entry.pivotY < 0 || entry.pivotY > 1) {
      Fail(source, lineNumber, tokens[3].column, "pivot must lie within 0..1");
    }
    if (tokens[4].text != "-") {
      const auto b = Numbers<int>(tokens[4], ',', 4, source, lineNumber, "border");
      // The order is left, bottom, right, top. At a width of 100, left 40 with right 59 leaves one
      // pixel and passes; 40 with 60 is refused.
      if (b[0] < 0 || b[1] < 0 || b[2] < 0 || b[3] < 0 || b[0] + b[2] >= entry.width ||
          b[1] + b[3] >= entry.height) {
        Fail(source, lineNumber, tokens[4].column, "border must leave a stretchable centre");
      }
      entry.border = std::array<int, 4>{b[0], b[1], b[2], b[3]};
    }
    entry.drawer = tokens[5].text;
    for (size_t i = 6; i < tokens.size(); ++i) entry.args.push_back(tokens[i].text);
    // insert reports false for a path already present. This has to come before the entry is moved
    // from below.
    if (!seen.insert(entry.ResourcePath()).second) {
      Fail(source, lineNumber, tokens[1].column, "duplicate sprite " + entry.ResourcePath());
    }
    catalogue.entries_.push_back(std::move(entry));
  }
  return catalogue;
}
